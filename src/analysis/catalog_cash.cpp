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
    Figure MailingAnalysis::*answer;
};

constexpr std::array<Question, 6> questions = {{
    {"  How many pieces did you mail? ", &MailingAnalysis::quantityMailed},
    {"  Cost per thousand to mail is? ", &MailingAnalysis::costPerThousand},
    {"  How many initial orders did you get? ", &MailingAnalysis::ordersReceived},
    {" What is the total dollar amount ordered?", &MailingAnalysis::dollarsOrdered},
    {" What is the total dollar amount paid?", &MailingAnalysis::amountPaid},
    {" What is the total dollar amount returned or cancelled?", &MailingAnalysis::dollarsReturned},
}};

// False when F1 at the first question asks for the main menu. F1 elsewhere prints the
// previous question again below; its answer's value is stored all the same.
bool askQuestions(Console& console, MailingAnalysis& m) {
    std::size_t next = 0;
    while (next < questions.size()) {
        const Question& question = questions[next];
        console.endLine();
        console.printLine(question.text);
        const std::string answer = askText(console, "> ");
        m.*question.answer = answerValue(answer);
        if (question.answer == &MailingAnalysis::costPerThousand) {
            m.mediaCost = mediaCostOf(m.quantityMailed, m.costPerThousand);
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

CatalogCashAnswers answersOf(const MailingAnalysis& m) {
    return {.pieces = m.quantityMailed.value(),
            .costPerThousand = m.costPerThousand.value(),
            .orders = m.ordersReceived.value(),
            .dollarsOrdered = m.dollarsOrdered.value(),
            .dollarsPaid = m.amountPaid.value(),
            .dollarsReturned = m.dollarsReturned.value()};
}

// The rates worked out are also the ones options 5 to 7 restore.
void keepFigures(MailingAnalysis& m, const CatalogCashFigures& f) {
    m.returnRatePct = f.returnRatePct;
    m.unpaidRatePct = f.unpaidRatePct;
    m.restoreUnpaidPct = f.unpaidRatePct;
    m.restoreReturnPct = f.returnRatePct;
    m.returnedOrderCount = f.returnedOrders;
    m.paidDollarPct = f.paidDollarPct;
    m.paidOrdersEntered = f.paidOrders;
    m.actualResponsePct = f.actualResponsePct;
    m.lastResponsePct = f.actualResponsePct;
    m.paidRatePct = f.paidRatePct;
    m.unpaidReturnedPct = f.unpaidReturnedPct;
    m.sellingPrice = f.sellingPrice;
    m.fulfillmentCost = f.fulfillmentCost;
    m.unpaidOrderCost = f.unpaidOrderCost;
    m.mediaCost = f.mediaCost;
    m.marginPerOrder = f.marginPerOrder;
}

} // namespace

Step catalogCashEntry(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.clear();
    // The only basis the program has ever run; no basis question.
    // Kept on purpose: docs/behaviour.md, Catalog Cash.
    session.screen.entryBasis = EntryBasis::NumberOfOrders;
    console.locate(3, 16);
    console.printLine("You can press F1 to return to the previous question.");
    if (!askQuestions(console, m)) {
        return Step::ReturnToMainMenu;
    }
    keepFigures(m, catalogCashFigures(answersOf(m), session.defaults, m.collectionCost));
    // The card share and premium stay 0, so the solve takes in the defaults.
    console.clear();
    return Step::Recalculate;
}

} // namespace responda
