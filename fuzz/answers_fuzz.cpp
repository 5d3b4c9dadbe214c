// Arbitrary bytes as a typed answer line: the number syntax, askNumber's verdict,
// askText's split and numericValue must agree and never fail but as documented.

#include "core/figure.hpp"
#include "core/number_syntax.hpp"
#include "fuzz_require.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using responda::CalculationFailure;
using responda::NumberAnswer;
using responda::require;

// numericValue, or nullopt-like NaN when the text holds a misplaced type mark.
double valueOrNaN(std::string_view text) {
    try {
        return responda::numericValue(text);
    } catch (const CalculationFailure& failure) {
        require(failure.kind() == CalculationFailure::Kind::TypeMismatch);
        return std::nan("");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    const NumberAnswer answer = responda::checkNumberAnswer(line);
    const double value = valueOrNaN(line);
    if (answer.verdict == NumberAnswer::Verdict::Accepted) {
        // A whole-line number is the number at the start of the line.
        require(std::isfinite(answer.value));
        require(!std::isnan(value));
        require(static_cast<float>(value) == answer.value);
    }
    if (answer.verdict == NumberAnswer::Verdict::TypeMismatch) {
        require(std::isnan(value));
    }

    if (const auto text = responda::textAnswer(line)) {
        require(text->size() <= line.size());
        valueOrNaN(*text);
    }
    return 0;
}
