// responda-test: a test mailing read, or planned, against the offer's breakeven,
// printed on standard output. It reads the defaults and writes no file.

#include "gridtool/output_device.hpp"
#include "offer_cli/companion_streams.hpp"
#include "testread/test_command_line.hpp"
#include "testread/test_output.hpp"

#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace responda;

constexpr std::string_view ProgramName = "responda-test";

// Builds the whole answer as one string before main writes it, so a refusal or failure on the way
// leaves no partial answer on standard output. The offer is put together from the request and the
// loaded defaults first, because the assumptions are worked out from it.
std::string answer(const TestRequest& request) {
    const OfferDefaults defaults = loadOfferDefaults(request.offer);
    warnOfDefaults(ProgramName, defaults);
    const TestOffer offer = testOfferOf(request.offer, defaults, request.costPerThousand.value,
                                        request.sellingPrice.value);
    return answerTo(request, offer, assumptionsOf(request, offer, outputWidth(0)));
}

} // namespace

int main(int argc, char** argv) {
    try {
        // With argc 0 both iterators are argv itself and the list is empty; otherwise the program
        // name is skipped.
        const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        const TestCommandLine outcome = readTestCommandLine(arguments);
        writeOutput(outcome.kind == TestCommandLine::Kind::Run ? answer(outcome.request)
                                                               : outcome.text);
        // Stays inside the try and before the return, so an OutputFailure raised here ends in
        // FailureStatus and not in 0.
        finishOutput();
        return 0;
    } catch (const UsageError& problem) {
        // UsageStatus goes with a request that is refused; the handlers for defaults, calculation,
        // output and memory pass FailureStatus.
        return complain(ProgramName, problem.what(), UsageStatus);
    } catch (const PlanRefused& problem) {
        return complain(ProgramName, problem.what(), UsageStatus);
    } catch (const DefaultsFileProblem& problem) {
        return complain(ProgramName, problem.what(), FailureStatus);
    } catch (const CalculationFailure& failure) {
        return complain(ProgramName,
                        std::string("the offer's figures cannot be worked out: ") + failure.what(),
                        FailureStatus);
    } catch (const OutputFailure& failure) {
        return complain(ProgramName, failure.what(), FailureStatus);
    } catch (const std::bad_alloc&) {
        return complain(ProgramName, "out of memory", FailureStatus);
    }
}
