// Arbitrary bytes as responda-test's arguments, one a line: the command line is
// refused with a TestUsageError or read whole, and a request that is read is worked
// out on the built-in averages and rendered in each of its forms, a plan refused with
// a PlanRefused and an offer's failed arithmetic with a CalculationFailure.

#include "defaults/defaults_file.hpp"
#include "testread/test_command_line.hpp"
#include "testread/test_output.hpp"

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

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::vector<std::string> argumentsOf(std::string_view input) {
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start <= input.size() && arguments.size() < 64;) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        arguments.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

std::string answer(const TestRequest& request, const TestOffer& offer) {
    const Assumptions assumptions{"", 40};
    switch (request.command) {
    case TestCommand::Read:
        return renderRead(request, offer, readTest(request.read, offer), assumptions);
    case TestCommand::Plan:
        return renderPlan(request, offer, planTest(request.plan, offer), assumptions);
    case TestCommand::Table:
        break;
    }
    return renderProbabilityTable(request, offer, probabilityTable(request.table, offer),
                                  assumptions);
}

void workOut(TestRequest request) {
    const TableRequest& table = request.table;
    if (request.command == TestCommand::Table &&
        table.mailed.size() * table.responses.size() > MostCellsWorkedOut) {
        return;
    }
    DefaultValues defaults = builtInDefaults();
    normaliseDefaults(defaults);
    QuickCheckTerms terms;
    terms.costPerThousand = request.costPerThousand.value;
    terms.sellingPrice = request.sellingPrice.value;
    try {
        const TestOffer offer = testOfferOf(defaults, terms);
        for (const TestOutput output : {TestOutput::Text, TestOutput::Csv, TestOutput::Json}) {
            request.output = output;
            const std::string text = answer(request, offer);
            require(!text.empty() && text.back() == '\n');
            require(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos);
        }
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
    } catch (const TestUsageError&) {
    }
    return 0;
}
