#pragma once

// The defaults as typed turned into the defaults the analyses read.

#include "model/business_defaults.hpp"
#include "model/default_values.hpp"

namespace responda {

// Percent shares to fractions, and the derived bad-order shares. Raises
// CalculationFailure for an infinity or NaN in any field, or when the two rates add
// up to 0 while one of them is not 0.
BusinessDefaults normaliseDefaults(const DefaultValues& typed);

} // namespace responda
