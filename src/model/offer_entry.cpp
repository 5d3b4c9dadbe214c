/*
 * Tells whether both rates are zero; one nonzero rate makes it false.
 */
#include "model/offer_entry.hpp"

namespace responda {

bool noUnpaidsOrReturns(const OfferEntry& entry) {
    return entry.unpaidRatePct == 0 && entry.returnRatePct == 0;
}

} // namespace responda
