#include "options/option_row.hpp"

#include "console/answers.hpp"
#include "engine/relations.hpp"

namespace responda {

Figure askOptionQuestion(Console& console, std::string_view question) {
    console.endLine();
    console.printLine(question);
    return askNumber(console, "> ");
}

Step takeOptionQuestion(Session& session, std::string_view question,
                        Figure MailingAnalysis::*figure, AnswerUnit unit, OptionEffect effect,
                        Step next) {
    MailingAnalysis& m = session.analysis;
    if (!question.empty()) {
        const Figure answer = askOptionQuestion(session.console, question);
        m.*figure = unit == AnswerUnit::Percent ? fractionOfPercent(answer) : answer;
    }
    if (effect != nullptr) {
        effect(m);
    }
    return next;
}

// Once set by the user, a share of 0 is no longer taken for the default.
void markCardSalesShareSet(MailingAnalysis& m) {
    m.cardSalesPctSet = 1;
}

void markCardPremiumShareSet(MailingAnalysis& m) {
    m.cardPremiumPctSet = 1;
}

} // namespace responda
