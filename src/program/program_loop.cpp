#include "program/program_loop.hpp"

#include "core/figure.hpp"
#include "defaults/load_error.hpp"

#include <span>
#include <stdexcept>
#include <string>

namespace responda {

namespace {

// The recovery in force decides where a failure leads.
Step recover(Session& session, const std::exception& failure,
             std::span<const std::string> moreLines = {}) {
    switch (session.recovery) {
    case Recovery::Load:
        showLoadError(session, failure.what(), moreLines);
        return Step::EndProgram;
    case Recovery::General:
    case Recovery::Report:
        // The report answers its printer's and its file's faults itself; any other
        // failure while it is written ends that report unsent, and no report failure
        // ends the program.
        return Step::GeneralError;
    }
    return Step::GeneralError;
}

} // namespace

int runProgram(Session& session, Step first, const StepObserver& observe) {
    const StepTable& steps = programSteps();
    Step step = first;
    while (step != Step::EndProgram) {
        const StepFunction run = steps[static_cast<std::size_t>(step)];
        if (observe) {
            observe(step, session);
        }
        try {
            step = run(session);
        } catch (const CalculationFailure& failure) {
            step = recover(session, failure);
        } catch (const PlatformError& failure) {
            step = recover(session, failure, failure.moreLines());
        }
    }
    session.console.refresh();
    return session.exitStatus;
}

} // namespace responda
