#pragma once

// The assumptions an offer is worked out on, stated for people (aligned lines under a
// title) and as values (for CSV and JSON), each with where it came from.

#include "offer_cli/offer_defaults.hpp"

#include <optional>
#include <string>
#include <vector>

namespace responda {

struct AssumptionLine {
    std::string name;   // "Unpaid orders"
    std::string value;  // "5 percent of the orders"
    std::string source; // "RSP.INI", "command line", ...; may be empty
};

// The offer's fixed figures; an empty one runs across the columns of a table.
struct OfferFigures {
    std::optional<float> cost;
    std::optional<float> price;
};

std::vector<AssumptionLine> assumptionLines(const OfferReading& reading,
                                            const OfferDefaults& defaults,
                                            const OfferFigures& figures);
// The lines aligned in columns, each at most `width` wide where the words allow, the
// sentence on the defaults' origin and what the analysis leaves unused after them.
std::string renderAssumptions(const std::vector<AssumptionLine>& lines, const OfferReading& reading,
                              const OfferDefaults& defaults, int width);

// One of the eleven defaults as used: its field name in long-form output, the value as
// typed in the questionnaire, and where it came from ("RSP.INI", "--defaults FILE",
// "built-in" or "override").
struct DefaultInUse {
    std::string name;
    float value;
    std::string source;
};
std::vector<DefaultInUse> defaultsInUse(const OfferDefaults& defaults);

// The text cut into lines of at most `width` characters at blanks (a longer word stays
// whole); each line after the first starts with `indent` blanks.
std::string wrapText(std::string_view text, int width, int indent = 0);

} // namespace responda
