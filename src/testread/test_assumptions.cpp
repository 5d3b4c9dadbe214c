/*
 * Builds the text that opens the output for people: a headline for the command, then the shared
 * assumption lines with one taken out and one restated. The width goes back with the text, so that
 * what follows can be wrapped alike.
 */
#include "offer_cli/offer_assumptions.hpp"
#include "testread/test_output.hpp"
#include "testread/test_text.hpp"

#include <algorithm>

namespace responda {

namespace {

std::string_view headline(TestCommand command) {
    switch (command) {
    case TestCommand::Read:
        return "A test mailing read against the breakeven of its offer, a Quick Check:";
    case TestCommand::Plan:
        return "A test mailing planned against the breakeven of its offer, a Quick Check:";
    case TestCommand::Table:
        break;
    }
    return "The chances of a test mailing against the breakeven of its offer, a Quick Check:";
}

} // namespace

Assumptions assumptionsOf(const TestRequest& request, const TestOffer& offer, int width) {
    std::vector<AssumptionLine> lines =
        assumptionLines(offer.reading, offer.defaults, {offer.costPerThousand, offer.sellingPrice});
    // The Quick Check's nominal 100,000 pieces are not this program's: the test and the
    // rollout state their own.
    std::erase_if(lines, [](const AssumptionLine& line) { return line.name == "Pieces mailed"; });
    for (AssumptionLine& line : lines) {
        // The lines are matched by their names, so these must agree exactly with the shared list:
        // a line under another name passes through as it is.
        if (line.name == "Cost per thousand") {
            line.value = dollars(Figure(offer.costPerThousand));
        }
    }
    return {wrapText(headline(request.command), width) +
                renderAssumptions(lines, offer.reading, offer.defaults, width),
            width};
}

} // namespace responda
