#include "analysis/quick_check.hpp"

#include "console/answers.hpp"
#include "engine/offer.hpp"
#include "engine/relations.hpp"

#include <string>

namespace responda {

namespace {
constexpr int PriceQuestionRow = 8;
} // namespace

Step quickCheckEntry(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    for (;;) {
        entry.quantityMailed = QuickCheckPieces;
        console.clear();
        console.locate(3, 16);
        console.printLine("You can press F1 to return to the previous question.");
        console.endLine();
        console.printLine("  Cost per thousand to mail is? ");
        const std::string cost = askText(console, "> ");
        entry.costPerThousand = answerValue(cost);
        entry.mediaCost = mediaCostOf(entry.quantityMailed, entry.costPerThousand);
        if (cost == BACK_ANSWER) {
            return Step::ReturnToMainMenu;
        }

        // A long cost answer wraps onto the price question's rows: they are blanked
        // first, or the price typed would show the tail of the cost.
        console.eraseRows(PriceQuestionRow, console.screen().row());
        console.printLine("     Selling price is? ");
        const std::string price = askText(console, "> ");
        entry.sellingPrice = answerValue(price);
        if (price != BACK_ANSWER) {
            return Step::PrepareFromPrice;
        }
    }
}

} // namespace responda
