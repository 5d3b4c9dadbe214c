/*
 * Leaves a blank row, prints the question and lets askNumber insist on a number.
 */
#include "analysis/option_question.hpp"

#include "console/answers.hpp"

namespace responda {

Figure askOptionQuestion(Console& console, std::string_view question) {
    console.endLine();
    console.printLine(question);
    return askNumber(console, "> ");
}

} // namespace responda
