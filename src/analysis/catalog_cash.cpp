#include "analysis/catalog_cash.hpp"

#include "console/answers.hpp"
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
            updateMediaCost(m);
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

// The rates are shares of the gross dollars; what is neither paid nor returned is unpaid.
void ratesFromDollars(MailingAnalysis& m) {
    m.returnRatePct = (m.dollarsReturned / m.dollarsOrdered) * 100;
    m.dollarsUnpaid = m.dollarsOrdered - (m.amountPaid + m.dollarsReturned);
    m.unpaidRatePct = (m.dollarsUnpaid / m.dollarsOrdered) * 100;
    m.restoreUnpaidPct = m.unpaidRatePct;
    m.restoreReturnPct = m.returnRatePct;
    m.returnedOrderCount = (m.returnRatePct / 100) * m.ordersReceived;
    m.paidDollarPct = 100 - (m.unpaidRatePct + m.returnRatePct);
    m.paidOrdersEntered = (m.paidDollarPct / 100) * m.ordersReceived;
}

void ordersAndResponse(MailingAnalysis& m) {
    if (m.returnedOrderCount > m.ordersReceived) {
        m.returnedOrderCount = 0;
    }
    m.responseFraction = m.ordersReceived / m.quantityMailed;
    m.actualResponsePct = m.responseFraction * 100;
    m.lastResponsePct = m.actualResponsePct;
    m.paidShareWork = m.paidOrdersEntered / m.ordersReceived;
    m.paidRatePct = m.paidShareWork * 100;
    m.unpaidReturnedPct = 100 - m.paidRatePct;
    // The average order: the dollars paid per paid order.
    m.sellingPrice = m.amountPaid / m.paidOrdersEntered;
}

void costs(MailingAnalysis& m, const DefaultValues& d) {
    m.fulfillmentCost = fulfillmentCostFromPrice(m.sellingPrice, d);
    updateUnpaidOrderCost(m);
    updateMediaCost(m);
    updateMarginPerOrder(m);
}

} // namespace

Step catalogCashEntry(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.clear();
    // The only basis the program has ever run; no basis question.
    // Kept on purpose: docs/behaviour.md, Catalog Cash.
    m.entryBasis = code(EntryBasis::NumberOfOrders);
    console.locate(3, 16);
    console.printLine("You can press F1 to return to the previous question.");
    if (!askQuestions(console, m)) {
        return Step::ReturnToMainMenu;
    }
    ratesFromDollars(m);
    ordersAndResponse(m);
    costs(m, session.defaults);
    // The card share and premium stay 0, so the solve takes in the defaults.
    console.clear();
    return Step::Recalculate;
}

} // namespace responda
