#include "analysis/multiple_mailing_questions.hpp"

#include "console/answers.hpp"
#include "engine/multiple_mailing_totals.hpp"
#include "engine/relations.hpp"

#include <cstddef>
#include <iterator>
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
    // Where the questions end.
    Entered,
    ListEnded,
    BackToBasis,
};

using Follow = Question (*)(MultipleMailingFigures&, EntryBasis);

template <Question To> Question goTo(MultipleMailingFigures&, EntryBasis) {
    return To;
}

enum class Prelude {
    ClearedScreen, // the F1 note on a cleared screen, then two empty lines
    TotalsNote,    // two empty lines; the note that Enter alone ends the list follows the text
    TwoEmptyLines,
    OneEmptyLine,
};

struct QuestionRow {
    Question question;
    Prelude prelude;
    std::string_view text;
    Figure MultipleMailingFigures::*answer; // stored even when the answer is F1
    Follow back;                            // F1
    Follow then; // works out what follows from the answer and names the next question
};

// Number basis: the returned, paid and unpaid shares of the orders, in percent.
void keepSharesOfOrders(MultipleMailingFigures& mm) {
    const OrderShares shares =
        sharesOfOrders(mm.returnedOrderCount, mm.paidOrdersEntered, mm.ordersReceived);
    mm.mmReturnPct = shares.returnPct;
    mm.mmUnpaidPct = shares.unpaidPct;
}

Question endOrCost(MultipleMailingFigures& mm, EntryBasis) {
    return mm.mmPieces == 0 ? Question::ListEnded : Question::CostPerThousand;
}

Question mailingCostThenResponse(MultipleMailingFigures& mm, EntryBasis basis) {
    mm.mmMailingCost = mediaCostOf(mm.mmPieces, mm.mmCostPerThousand);
    return isNumberBasis(basis) ? Question::Orders : Question::ResponsePct;
}

Question ordersFromResponse(MultipleMailingFigures& mm, EntryBasis) {
    mm.ordersReceived = ordersAtResponse(mm.mmResponsePct, mm.mmPieces);
    return Question::ReturnPct;
}

Question paidFraction(MultipleMailingFigures& mm, EntryBasis) {
    mm.mmPaidFraction = paidFractionOfDollars(mm.mmUnpaidPct, mm.mmReturnPct);
    return Question::AmountPaid;
}

// Every order paid: no returns to ask about.
Question returnsUnlessAllPaid(MultipleMailingFigures& mm, EntryBasis) {
    if (mm.paidOrdersEntered != mm.ordersReceived) {
        return Question::ReturnedOrders;
    }
    mm.returnedOrderCount = 0;
    keepSharesOfOrders(mm);
    return Question::AmountPaid;
}

Question sharesThenAmount(MultipleMailingFigures& mm, EntryBasis) {
    keepSharesOfOrders(mm);
    return Question::AmountPaid;
}

Question lastQuestionOfBasis(MultipleMailingFigures&, EntryBasis basis) {
    return isNumberBasis(basis) ? Question::PaidOrders : Question::UnpaidPct;
}

constexpr std::string_view PiecesText = "  How many pieces did you mail? ";

using MM = MultipleMailingFigures;
using enum Question;

// F1 at the cost question goes to the pieces question with the totals note, even for the
// first mailing. Kept on purpose: docs/behaviour.md, Multiple Mailing.
// clang-format off
constexpr QuestionRow questionRows[] = {
    {FirstPieces, Prelude::ClearedScreen, PiecesText, &MM::mmPieces,
        goTo<BackToBasis>, endOrCost},
    {NextPieces, Prelude::TotalsNote, PiecesText, &MM::mmPieces,
        goTo<BackToBasis>, endOrCost},
    {CostPerThousand, Prelude::OneEmptyLine, "  What is your in-mail cost per thousand?",
        &MM::mmCostPerThousand, goTo<NextPieces>, mailingCostThenResponse},
    {ResponsePct, Prelude::OneEmptyLine, "   What was the percent response to your mailing?",
        &MM::mmResponsePct, goTo<CostPerThousand>, ordersFromResponse},
    {ReturnPct, Prelude::OneEmptyLine, "   What is the percent of dollars returned for refund?",
        &MM::mmReturnPct, goTo<ResponsePct>, goTo<UnpaidPct>},
    {UnpaidPct, Prelude::OneEmptyLine, "   What is the percent of dollars unpaid?",
        &MM::mmUnpaidPct, goTo<ReturnPct>, paidFraction},
    {Orders, Prelude::TwoEmptyLines, "   How many orders did you get?",
        &MM::ordersReceived, goTo<NextPieces>, goTo<PaidOrders>},
    {PaidOrders, Prelude::OneEmptyLine, "   How many of these orders have been paid?",
        &MM::paidOrdersEntered, goTo<Orders>, returnsUnlessAllPaid},
    {ReturnedOrders, Prelude::OneEmptyLine, "   How many orders returned for refund?",
        &MM::returnedOrderCount, goTo<PaidOrders>, sharesThenAmount},
    {AmountPaid, Prelude::OneEmptyLine, "   What is the total amount paid?",
        &MM::amountPaid, lastQuestionOfBasis, goTo<Entered>},
};
// clang-format on

// The rows stand in the order of the questions, so a question finds its row by number.
constexpr bool inQuestionOrder() {
    for (std::size_t i = 0; i < std::size(questionRows); ++i) {
        if (questionRows[i].question != static_cast<Question>(i)) {
            return false;
        }
    }
    return std::size(questionRows) == static_cast<std::size_t>(Entered);
}
static_assert(inQuestionOrder(), "one row per question, in the order of the questions");

const QuestionRow& rowOf(Question question) {
    return questionRows[static_cast<std::size_t>(question)];
}

// The question ends its row; the answer is read on the next one. True for F1.
bool ask(Console& console, const QuestionRow& row, MultipleMailingFigures& mm) {
    if (row.prelude == Prelude::ClearedScreen) {
        console.clear();
        console.locate(3, 9);
        console.printLine("Press F1 to return to previous question.");
    }
    if (row.prelude != Prelude::OneEmptyLine) {
        console.endLine();
    }
    console.endLine();
    console.print(row.text);
    // The note does not fit after the question and starts the next row.
    // Kept on purpose: docs/behaviour.md, Multiple Mailing.
    if (row.prelude == Prelude::TotalsNote) {
        console.print(" (To run totals through analysis, just hit enter.)");
    }
    console.endLine();
    const std::string answer = askText(console, "> ");
    mm.*row.answer = answerValue(answer);
    return answer == BACK_ANSWER;
}

} // namespace

MailingOutcome askMailing(Console& console, MultipleMailingFigures& mm, EntryBasis basis,
                          PiecesQuestion first) {
    Question question = first == PiecesQuestion::First ? FirstPieces : NextPieces;
    for (;;) {
        const QuestionRow& row = rowOf(question);
        if (ask(console, row, mm)) {
            question = row.back(mm, basis);
        } else {
            question = row.then(mm, basis);
        }
        switch (question) {
        case Entered:
            return MailingOutcome::Entered;
        case ListEnded:
            return MailingOutcome::ListEnded;
        case BackToBasis:
            return MailingOutcome::BackToBasis;
        default:
            break;
        }
    }
}

} // namespace responda
