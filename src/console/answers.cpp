/*
 * Reads answer lines and repeats the question until one can be used. For numbers, acceptNumber
 * either gives the value or has refuse print the reason and the prompt again, so the loops of the
 * callers only have to read the next line. askText filters far less and leaves the meaning to its
 * caller, who can apply answerValue or isYes.
 */
#include "console/answers.hpp"

#include "core/number_syntax.hpp"

#include <optional>

namespace responda {

namespace {
void refuse(Console& console, std::string_view reason, std::string_view prompt) {
    console.endLine();
    // Only a type mismatch and an overflow come with a reason; other refusals go straight to the
    // redo line.
    if (!reason.empty()) {
        console.printLine(reason);
    }
    console.printLine("Redo from start");
    console.print(prompt);
}

// The line's number; none once the line has been refused and the prompt shown again.
std::optional<Figure> acceptNumber(Console& console, std::string_view line,
                                   std::string_view prompt) {
    const NumberAnswer answer = checkNumberAnswer(line);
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
    return std::nullopt;
}
} // namespace

Figure askNumber(Console& console, std::string_view prompt) {
    console.print(prompt);
    for (;;) {
        if (const std::optional<Figure> number =
                acceptNumber(console, console.readLine(), prompt)) {
            return *number;
        }
    }
}

std::optional<Figure> askNumberOrGoBack(Console& console, std::string_view prompt) {
    console.print(prompt);
    for (;;) {
        const std::string line = console.readLine();
        // F1 is looked for before the number check, which would otherwise judge the "*" as a
        // number. A line for which textAnswer gives no text compares unequal here and goes on to
        // that check.
        if (textAnswer(line) == BACK_ANSWER) {
            return std::nullopt;
        }
        if (const std::optional<Figure> number = acceptNumber(console, line, prompt)) {
            return *number;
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
