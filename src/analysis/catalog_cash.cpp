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
    keepWorkingFigures(session, catalogCashEntered(workingFigures(session), session.defaults));
    // The card share and premium stay 0, so the solve takes in the defaults.
    console.clear();
    return Step::Recalculate;
}

} // namespace responda
