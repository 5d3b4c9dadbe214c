#include "console/answers.hpp"

#include "core/number_syntax.hpp"

namespace responda {

namespace {
void refuse(Console& console, std::string_view reason, std::string_view prompt) {
    console.endLine();
    if (!reason.empty()) {
        console.printLine(reason);
    }
    console.printLine("Redo from start");
    console.print(prompt);
}
} // namespace

Figure askNumber(Console& console, std::string_view prompt) {
    console.print(prompt);
    for (;;) {
        const NumberAnswer answer = checkNumberAnswer(console.readLine());
        switch (answer.verdict) {
        case NumberAnswer::Verdict::Accepted:
            return Figure(answer.value);
        case NumberAnswer::Verdict::TypeMismatch:
            refuse(console, "Type mismatch", prompt);
            break;
        case NumberAnswer::Verdict::Overflow:
            refuse(console, "Overflow", prompt);
            break;
        case NumberAnswer::Verdict::Refused:
            refuse(console, "", prompt);
            break;
        }
    }
}

std::string askText(Console& console, std::string_view prompt) {
    console.print(prompt);
    for (;;) {
        if (auto text = textAnswer(console.readLine())) {
            return *text;
        }
        refuse(console, "", prompt);
    }
}

Figure answerValue(std::string_view answer) {
    return figureFrom(numericValue(answer));
}

bool isYes(std::string_view answer) {
    return answer == "Y" || answer == "y";
}

} // namespace responda
