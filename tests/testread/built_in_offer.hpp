#pragma once

// The offer of the tests: a Quick Check on the built-in averages, read as the program
// reads it.

#include "testread/test_offer.hpp"

#include <optional>

namespace responda {

inline TestOffer builtInOffer(float cpm = 450.0f, float price = 50.0f,
                              std::optional<float> heldFulfillment = std::nullopt) {
    OfferReading reading;
    reading.defaultsAsked = DefaultsSource::BuiltIn;
    reading.heldFulfillmentCost = heldFulfillment;
    return testOfferOf(reading, loadOfferDefaults(reading), cpm, price);
}

} // namespace responda
