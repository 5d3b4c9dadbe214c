#pragma once

// The offer of the tests: a Quick Check on the built-in averages, read as the program
// reads it; the engine's own profit for it, and the requests the tests put to it.

#include "testread/plan_figures.hpp"
#include "testread/read_figures.hpp"
#include "testread/test_offer.hpp"

#include <cstdint>
#include <optional>

namespace responda {

inline TestOffer builtInOffer(float cpm = 450.0f, float price = 50.0f,
                              std::optional<float> heldFulfillment = std::nullopt) {
    OfferReading reading;
    reading.defaultsAsked = DefaultsSource::BuiltIn;
    reading.heldFulfillmentCost = heldFulfillment;
    return testOfferOf(reading, loadOfferDefaults(reading), cpm, price);
}

inline BusinessDefaults normalisedBuiltIn() {
    return builtInOffer().defaults.normalised;
}

inline QuickCheckTerms termsOf(float cpm, float price) {
    QuickCheckTerms terms;
    terms.costPerThousand = cpm;
    terms.sellingPrice = price;
    return terms;
}

// The engine's net profit for the same Quick Check at any number of pieces.
inline float engineProfit(std::uint64_t pieces, double responsePct) {
    QuickCheckTerms terms = termsOf(450.0f, 50.0f);
    terms.pieces = static_cast<float>(pieces);
    return evaluateOffer(quickCheckOffer(normalisedBuiltIn(), terms),
                         static_cast<float>(responsePct))
        .netProfit.value();
}

inline ReadRequest readOf(std::uint64_t mailed, std::uint64_t orders) {
    ReadRequest read;
    read.mailed = mailed;
    read.orders = orders;
    return read;
}

inline PlanRequest planOf(const char* expected, double pct) {
    PlanRequest plan;
    plan.expected = {expected, pct};
    return plan;
}

// A price not above the fulfillment cost held at $60: no response breaks even.
inline TestOffer offerWithoutBreakeven() {
    return builtInOffer(450.0f, 50.0f, 60.0f);
}

} // namespace responda
