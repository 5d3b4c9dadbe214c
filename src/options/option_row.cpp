/*
 * Carries out a menu row: asks its question, stores the answer in the entry, runs the effect and
 * returns the next step.
 */
#include "options/option_row.hpp"

#include "console/answers.hpp"
#include "engine/relations.hpp"

namespace responda {

Figure askOptionQuestion(Console& console, std::string_view question) {
    console.endLine();
    console.printLine(question);
    return askNumber(console, "> ");
}

Step takeOptionQuestion(Session& session, std::string_view question, Figure OfferEntry::*figure,
                        AnswerUnit unit, OptionEffect effect, Step next) {
    OfferEntry& entry = session.entry;
    // A row without a question leaves the figure alone, so its pointer may be null; the effect
    // still runs.
    if (!question.empty()) {
        const Figure answer = askOptionQuestion(session.console, question);
        // A percent answer of 15 is stored as 0.15.
        entry.*figure = unit == AnswerUnit::Percent ? fractionOfPercent(answer) : answer;
    }
    if (effect != nullptr) {
        effect(entry);
    }
    return next;
}

// Once set by the user, a share of 0 is no longer taken for the default.
void markCardSalesShareSet(OfferEntry& entry) {
    entry.cardSalesPctSet = true;
}

void markCardPremiumShareSet(OfferEntry& entry) {
    entry.cardPremiumPctSet = true;
}

} // namespace responda
