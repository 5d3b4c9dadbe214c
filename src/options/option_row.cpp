#include "options/option_row.hpp"

#include "console/answers.hpp"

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
        m.*figure = askOptionQuestion(session.console, question);
        if (unit == AnswerUnit::Percent) {
            m.*figure = Ext(m.*figure) / 100;
        }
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
