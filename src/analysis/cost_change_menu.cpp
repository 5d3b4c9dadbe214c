#include "analysis/cost_change_menu.hpp"

#include "engine/relations.hpp"
#include "options/cost_question.hpp"

namespace responda {

namespace {

constexpr PageLine costChangePage[] = {
    {5, 3, " Select number and press Enter:"},
    {0, 0, ""},
    {0, 0, " 1  Change average collection costs on an Unpaid order"},
    {0, 0, ""},
    {0, 0, " 2  Change out-of-pocket costs for a Returned order"},
    {0, 0, ""},
};

} // namespace

Step changeUnpaidOrReturnCost(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    if (collectionCostChosen(console, entry, costChangePage)) {
        // The unpaid order's cost swaps the old collection cost for the new one; the solver
        // keeps it as set here, since the option taken is 8.
        const Figure oldCollectionCost = entry.collectionCost;
        entry.collectionCost = askCollectionCost(console);
        entry.unpaidOrderCost = unpaidOrderCostWithCollection(
            entry.unpaidOrderCost, oldCollectionCost, entry.collectionCost);
    }
    return Step::Recalculate;
}

} // namespace responda
