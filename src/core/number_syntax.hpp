#pragma once

// The syntax of a typed number, shared by askNumber (which insists on one number),
// askText (which splits off one text answer) and numericValue (which takes the
// number at the start of a text). Pure functions, no I/O.

#include <optional>
#include <string>
#include <string_view>

namespace responda {

// What askNumber makes of a typed line.
struct NumberAnswer {
    enum class Verdict { Accepted, Refused, TypeMismatch, Overflow };
    Verdict verdict = Verdict::Refused;
    float value = 0.0f; // meaningful when Accepted
};

NumberAnswer checkNumberAnswer(std::string_view line);

// The text askText takes from a typed line; nullopt when the line is refused
// (a comma outside quotes, or anything but blanks after a closing quote).
std::optional<std::string> textAnswer(std::string_view line);

// The value of the number at the start of the text, 0 when there is none.
// A misplaced type mark (12.5%) throws CalculationFailure (Kind::TypeMismatch).
// The result is the number rounded to float, the same figure askNumber gives for
// it; beyond the float range it is the double value, which the caller's figureFrom
// raises as Overflow.
double numericValue(std::string_view text);

} // namespace responda
