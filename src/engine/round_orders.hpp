#pragma once

// How the space ad shows a count of orders: a fraction above a quarter counts as one
// more order, anything up to a quarter is dropped.

#include "core/figure.hpp"

namespace responda {

struct RoundedOrders {
    Figure shown;
    Figure remainder; // the fraction the rounding looked at
};

RoundedOrders roundOrders(Figure orders);

} // namespace responda
