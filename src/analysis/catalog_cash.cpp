#include "analysis/catalog_cash.hpp"

#include "console/answers.hpp"
#include "engine/catalog_cash.hpp"
#include "engine/relations.hpp"
#include "model/codes.hpp"

#include <array>
#include <string>
#include <string_view>

namespace responda {

namespace {

struct Question {
    std::string_view text;
    Figure OfferEntry::*answer;
};

constexpr std::array<Question, 6> questions = {{
    {"  How many pieces did you mail? ", &OfferEntry::quantityMailed},
    {"  Cost per thousand to mail is? ", &OfferEntry::costPerThousand},
    {"  How many initial orders did you get? ", &OfferEntry::ordersReceived},
    {" What is the total dollar amount ordered?", &OfferEntry::dollarsOrdered},
    {" What is the total dollar amount paid?", &OfferEntry::amountPaid},
    {" What is the total dollar amount returned or cancelled?", &OfferEntry::dollarsReturned},
}};

// False when F1 at the first question asks for the main menu. F1 elsewhere prints the
// previous question again below; its answer's value is stored all the same.
bool askQuestions(Console& console, OfferEntry& entry) {
    std::size_t next = 0;
    while (next < questions.size()) {
        const Question& question = questions[next];
        console.endLine();
        console.printLine(question.text);
        const std::string answer = askText(console, "> ");
        entry.*question.answer = answerValue(answer);
        if (question.answer == &OfferEntry::costPerThousand) {
            entry.mediaCost = mediaCostOf(entry.quantityMailed, entry.costPerThousand);
        }
        if (answer != BACK_ANSWER) {
            ++next;
        } else if (next == 0) {
            return false;
        } else {
            --next;
        }
    }
    return true;
}

CatalogCashAnswers answersOf(const OfferEntry& entry) {
    return {.pieces = entry.quantityMailed.value(),
            .costPerThousand = entry.costPerThousand.value(),
            .orders = entry.ordersReceived.value(),
            .dollarsOrdered = entry.dollarsOrdered.value(),
            .dollarsPaid = entry.amountPaid.value(),
            .dollarsReturned = entry.dollarsReturned.value()};
}

// The rates worked out are also the ones options 5 to 7 restore.
void keepFigures(OfferEntry& entry, AnalysisResults& results, const CatalogCashFigures& f) {
    entry.returnRatePct = f.returnRatePct;
    entry.unpaidRatePct = f.unpaidRatePct;
    entry.restoreUnpaidPct = f.unpaidRatePct;
    entry.restoreReturnPct = f.returnRatePct;
    entry.returnedOrderCount = f.returnedOrders;
    entry.paidDollarPct = f.paidDollarPct;
    entry.paidOrdersEntered = f.paidOrders;
    entry.actualResponsePct = f.actualResponsePct;
    entry.lastResponsePct = f.actualResponsePct;
    results.paidRatePct = f.paidRatePct;
    entry.unpaidReturnedPct = f.unpaidReturnedPct;
    entry.sellingPrice = f.sellingPrice;
    entry.fulfillmentCost = f.fulfillmentCost;
    entry.unpaidOrderCost = f.unpaidOrderCost;
    entry.mediaCost = f.mediaCost;
    results.marginPerOrder = f.marginPerOrder;
}

} // namespace

Step catalogCashEntry(Session& session) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    console.clear();
    // The only basis the program has ever run; no basis question.
    // Kept on purpose: docs/behaviour.md, Catalog Cash.
    session.screen.entryBasis = EntryBasis::NumberOfOrders;
    console.locate(3, 16);
    console.printLine("You can press F1 to return to the previous question.");
    if (!askQuestions(console, entry)) {
        return Step::ReturnToMainMenu;
    }
    keepFigures(entry, session.results,
                catalogCashFigures(answersOf(entry), session.defaults, entry.collectionCost));
    // The card share and premium stay 0, so the solve takes in the defaults.
    console.clear();
    return Step::Recalculate;
}

} // namespace responda
