#pragma once

// How the figures of responda-test read: for people, and as plain decimals for CSV and
// JSON (money to the cent, percents and probabilities to four decimals).

#include "core/figure.hpp"

#include <cstdint>
#include <string>

namespace responda {

// "1,000,000"
std::string grouped(std::uint64_t count);

// Plain decimals, rounded as the pictures round (halves away from zero), no grouping.
std::string centsPlain(Figure money);   // "17003.21", "-1318.40"
std::string fourDecimals(double value); // "1.4514", "0.9991"

// For people: "$17,003.21", and a loss in brackets, "($1,318.40)".
std::string dollars(Figure money);
// "a profit of $17,003.21", "a loss of $1,318.40"
std::string profitInWords(Figure money);
// A response in percent at two decimals ("2.02"); the breakeven keeps four, as the
// results screen shows it.
std::string percentForPeople(double pct);
// A probability at four decimals, except that one that is not 0 or 1 but rounds to it
// reads "below 0.0001" or "above 0.9999".
std::string probabilityForPeople(double probability);

} // namespace responda
