// responda-test: a test mailing read, or planned, against the offer's breakeven,
// printed on standard output. It reads the defaults and writes no file.

#include "defaults/defaults_file.hpp"
#include "gridtool/output_device.hpp"
#include "testread/test_command_line.hpp"
#include "testread/test_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace responda;

constexpr int UsageStatus = 2;
constexpr int FailureStatus = 1;

int complain(const char* problem, int status) {
    std::fprintf(stderr, "responda-test: %s\n", problem);
    return status;
}

// Everything at once, so that a failure leaves nothing half written on standard output.
int emit(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        const std::string problem = std::string("cannot write the output: ") + std::strerror(errno);
        return complain(problem.c_str(), FailureStatus);
    }
    return 0;
}

std::string answer(const TestRequest& request) {
    DefaultValues defaults = builtInDefaults();
    normaliseDefaults(defaults);
    QuickCheckTerms terms;
    terms.costPerThousand = request.costPerThousand.value;
    terms.sellingPrice = request.sellingPrice.value;
    const TestOffer offer = testOfferOf(defaults, terms);
    const Assumptions assumptions{"", outputWidth()};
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

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        const TestCommandLine outcome = readTestCommandLine(arguments);
        if (outcome.kind != TestCommandLine::Kind::Run) {
            return emit(outcome.text);
        }
        return emit(answer(outcome.request));
    } catch (const TestUsageError& problem) {
        return complain(problem.what(), UsageStatus);
    } catch (const PlanRefused& problem) {
        return complain(problem.what(), UsageStatus);
    } catch (const CalculationFailure& failure) {
        const std::string problem =
            std::string("the offer's figures cannot be worked out: ") + failure.what();
        return complain(problem.c_str(), FailureStatus);
    } catch (const std::bad_alloc&) {
        return complain("out of memory", FailureStatus);
    }
}
