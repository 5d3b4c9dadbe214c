/*
 * Takes the floor, then tests what it dropped: 12.25 stays 12, 12.5 becomes 13 with remainder 0.5.
 */
#include "engine/round_orders.hpp"

#include <cmath>

namespace responda {

namespace {
constexpr float RoundUpAbove = 0.25f;
} // namespace

RoundedOrders roundOrders(Figure orders) {
    Figure shown = Ext(std::floor(Ext(orders).value()));
    const Figure remainder = Ext(orders) - shown;
    if (remainder > RoundUpAbove) {
        shown = Ext(shown) + 1;
    }
    return {shown, remainder};
}

} // namespace responda
