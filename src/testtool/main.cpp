// responda-test: a test mailing read, or planned, against the offer's breakeven,
// printed on standard output. It reads the defaults and writes no file.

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

// The defaults file's warnings, one line each, on standard error.
void warn(const OfferDefaults& defaults) {
    for (const std::string& warning : defaults.warnings) {
        std::fprintf(stderr, "responda-test: warning: %s\n", warning.c_str());
    }
}

std::string answer(const TestRequest& request) {
    const OfferDefaults defaults = loadOfferDefaults(request.offer);
    warn(defaults);
    const TestOffer offer = testOfferOf(request.offer, defaults, request.costPerThousand.value,
                                        request.sellingPrice.value);
    return answerTo(request, offer, assumptionsOf(request, offer, outputWidth(0)));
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
    } catch (const UsageError& problem) {
        return complain(problem.what(), UsageStatus);
    } catch (const PlanRefused& problem) {
        return complain(problem.what(), UsageStatus);
    } catch (const DefaultsFileProblem& problem) {
        return complain(problem.what(), FailureStatus);
    } catch (const CalculationFailure& failure) {
        const std::string problem =
            std::string("the offer's figures cannot be worked out: ") + failure.what();
        return complain(problem.c_str(), FailureStatus);
    } catch (const std::bad_alloc&) {
        return complain("out of memory", FailureStatus);
    }
}
