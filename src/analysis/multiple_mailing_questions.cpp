#include "analysis/multiple_mailing_questions.hpp"

#include "analysis/multiple_mailing_totals.hpp"
#include "console/answers.hpp"

#include <string>
#include <string_view>

namespace responda {

namespace {

enum class Question {
    FirstPieces,
    NextPieces,
    CostPerThousand,
    ResponsePct, // percent basis
    ReturnPct,
    UnpaidPct,
    Orders, // number basis
    PaidOrders,
    ReturnedOrders,
    AmountPaid,
};

struct Reply {
    Figure value;
    bool back; // F1: the value is stored all the same
};

// The question ends its row; the answer is read on the next one.
Reply ask(Console& console, int emptyLines, std::string_view question, std::string_view note = {}) {
    for (int i = 0; i < emptyLines; ++i) {
        console.endLine();
    }
    console.print(question);
    if (!note.empty()) {
        console.print(note);
    }
    console.endLine();
    const std::string answer = askText(console, "> ");
    return {answerValue(answer), answer == BACK_ANSWER};
}

// Number basis: the returned, paid and unpaid shares of the orders, in percent.
void sharesOfOrders(MailingAnalysis& m) {
    MultipleMailingFigures& mm = m.multiple;
    mm.mmReturnPct = (m.returnedOrderCount / m.ordersReceived) * 100;
    mm.mmPaidShare = (m.paidOrdersEntered / m.ordersReceived) * 100;
    mm.mmUnpaidPct = 100 - (mm.mmReturnPct + mm.mmPaidShare);
}

constexpr std::string_view piecesQuestion = "  How many pieces did you mail? ";

} // namespace

MailingOutcome askMailing(Console& console, MailingAnalysis& m, PiecesQuestion first) {
    MultipleMailingFigures& mm = m.multiple;
    Question question =
        first == PiecesQuestion::First ? Question::FirstPieces : Question::NextPieces;
    for (;;) {
        switch (question) {
        case Question::FirstPieces:
        case Question::NextPieces: {
            Reply reply{};
            if (question == Question::FirstPieces) {
                console.clear();
                console.locate(3, 9);
                console.printLine("Press F1 to return to previous question.");
                reply = ask(console, 2, piecesQuestion);
            } else {
                reply = ask(console, 2, piecesQuestion,
                            " (To run totals through analysis, just hit enter.)");
            }
            mm.mmPieces = reply.value;
            if (reply.back) {
                return MailingOutcome::BackToBasis;
            }
            if (mm.mmPieces == 0) {
                return MailingOutcome::ListEnded;
            }
            question = Question::CostPerThousand;
            break;
        }
        case Question::CostPerThousand: {
            const Reply reply = ask(console, 1, "  What is your in-mail cost per thousand?");
            mm.mmCostPerThousand = reply.value;
            if (reply.back) {
                question = Question::NextPieces;
                break;
            }
            mm.mmMailingCost = (mm.mmPieces / 1000) * mm.mmCostPerThousand;
            question = isNumberBasis(m) ? Question::Orders : Question::ResponsePct;
            break;
        }
        case Question::ResponsePct: {
            const Reply reply =
                ask(console, 1, "   What was the percent response to your mailing?");
            mm.mmResponsePct = reply.value;
            if (reply.back) {
                question = Question::CostPerThousand;
                break;
            }
            m.ordersReceived = (mm.mmResponsePct / 100) * mm.mmPieces;
            question = Question::ReturnPct;
            break;
        }
        case Question::ReturnPct: {
            const Reply reply =
                ask(console, 1, "   What is the percent of dollars returned for refund?");
            mm.mmReturnPct = reply.value;
            question = reply.back ? Question::ResponsePct : Question::UnpaidPct;
            break;
        }
        case Question::UnpaidPct: {
            const Reply reply = ask(console, 1, "   What is the percent of dollars unpaid?");
            mm.mmUnpaidPct = reply.value;
            if (reply.back) {
                question = Question::ReturnPct;
                break;
            }
            mm.mmPaidFraction = 100 - (mm.mmUnpaidPct + mm.mmReturnPct);
            mm.mmPaidFraction = mm.mmPaidFraction / 100;
            question = Question::AmountPaid;
            break;
        }
        case Question::Orders: {
            const Reply reply = ask(console, 2, "   How many orders did you get?");
            m.ordersReceived = reply.value;
            question = reply.back ? Question::NextPieces : Question::PaidOrders;
            break;
        }
        case Question::PaidOrders: {
            const Reply reply = ask(console, 1, "   How many of these orders have been paid?");
            m.paidOrdersEntered = reply.value;
            if (reply.back) {
                question = Question::Orders;
                break;
            }
            if (m.paidOrdersEntered == m.ordersReceived) {
                m.returnedOrderCount = 0;
                sharesOfOrders(m);
                question = Question::AmountPaid;
            } else {
                question = Question::ReturnedOrders;
            }
            break;
        }
        case Question::ReturnedOrders: {
            const Reply reply = ask(console, 1, "   How many orders returned for refund?");
            m.returnedOrderCount = reply.value;
            if (reply.back) {
                question = Question::PaidOrders;
                break;
            }
            sharesOfOrders(m);
            question = Question::AmountPaid;
            break;
        }
        case Question::AmountPaid: {
            const Reply reply = ask(console, 1, "   What is the total amount paid?");
            m.amountPaid = reply.value;
            if (reply.back) {
                question = isNumberBasis(m) ? Question::PaidOrders : Question::UnpaidPct;
                break;
            }
            return MailingOutcome::Entered;
        }
        }
    }
}

} // namespace responda
