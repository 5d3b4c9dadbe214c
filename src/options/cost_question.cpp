/*
 * Asks which of two costs to change, storing a return cost in the entry and handing a collection
 * cost back to the caller.
 */
#include "options/cost_question.hpp"

#include "console/answers.hpp"
#include "model/codes.hpp"
#include "options/option_row.hpp"

namespace responda {

bool collectionCostChosen(Console& console, OfferEntry& entry, std::span<const PageLine> page) {
    console.clear();
    printPage(console, page);
    // Any answer other than ReturnCost counts as the collection cost; the page is not shown again.
    if (askNumber(console, "> ") == CostChange::ReturnCost) {
        entry.returnOrderCost =
            askOptionQuestion(console, " Enter new out-of-pocket cost for a returned order: ");
        return false;
    }
    return true;
}

Figure askCollectionCost(Console& console) {
    return askOptionQuestion(console, " Enter new cost of trying to collect an unpaid order: ");
}

} // namespace responda
