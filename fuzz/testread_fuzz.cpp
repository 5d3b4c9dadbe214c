// Arbitrary bytes as responda-test's arguments, one a line: the command line is
// refused with a UsageError or read whole, and a request that is read is worked out on
// the built-in averages and rendered in each of its forms, a plan refused with a
// PlanRefused and an offer's failed arithmetic with a CalculationFailure.

#include "testread/test_command_line.hpp"
#include "testread/test_output.hpp"

#include "fuzz_arguments.hpp"
#include "fuzz_require.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace responda;

// Tables larger than this are read but not worked out, to keep each run short.
constexpr std::size_t MostCellsWorkedOut = 400;

void workOut(TestRequest request) {
    const TableRequest& table = request.table;
    if (request.command == TestCommand::Table &&
        table.mailed.size() * table.responses.size() > MostCellsWorkedOut) {
        return;
    }
    // The built-in averages, so that no run reads a file; the overrides still apply.
    request.offer.defaultsAsked = DefaultsSource::BuiltIn;
    try {
        const OfferDefaults defaults = loadOfferDefaults(request.offer);
        const TestOffer offer = testOfferOf(request.offer, defaults, request.costPerThousand.value,
                                            request.sellingPrice.value);
        const Assumptions assumptions = assumptionsOf(request, offer, 40);
        require(!assumptions.lines.empty());
        for (const TestOutput output : {TestOutput::Text, TestOutput::Csv, TestOutput::Json}) {
            request.output = output;
            const std::string text = answerTo(request, offer, assumptions);
            require(!text.empty() && text.back() == '\n');
            require(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos);
        }
    } catch (const UsageError&) {
    } catch (const PlanRefused&) {
    } catch (const CalculationFailure&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        const TestCommandLine outcome = readTestCommandLine(argumentsOf(input));
        if (outcome.kind != TestCommandLine::Kind::Run) {
            require(!outcome.text.empty());
            return 0;
        }
        workOut(outcome.request);
    } catch (const UsageError&) {
    }
    return 0;
}
