/*
 * Asks again until the answer's value is zero or more, then returns the typed text, not the
 * number.
 */
#include "console/count_answer.hpp"

#include "console/answers.hpp"

namespace responda {

std::string askUnlessNegative(Console& console, DrawQuestion drawQuestion) {
    for (;;) {
        drawQuestion(console);
        std::string answer = askText(console, "> ");
        if (answerValue(answer) >= 0) {
            return answer;
        }
    }
}

} // namespace responda
