/*
 * Maps each breakeven case to its fixed output word; Reached leaves the switch, so the closing
 * return also covers a value matching no case.
 */
#include "offer_cli/breakeven_state.hpp"

namespace responda {

std::string_view breakevenStateName(BreakevenCase state) {
    switch (state) {
    case BreakevenCase::Reached:
        break;
    case BreakevenCase::PriceNotAboveFulfillment:
        return "never";
    case BreakevenCase::Impossible:
        return "impossible";
    case BreakevenCase::BeyondReach:
        return "no hope";
    case BreakevenCase::Failed:
        return "error";
    }
    return "reached";
}

} // namespace responda
