#include "program/program_loop.hpp"

#include "core/figure.hpp"
#include "defaults/load_error.hpp"

#include <stdexcept>
#include <string_view>

namespace responda {

namespace {

// A failure no recovery handles: its standard text on its own line, and the end.
void showFatalFailure(Session& session, std::string_view failure) {
    Console& console = session.console;
    if (console.screen().column() != 1) {
        console.endLine();
    }
    console.printLine(failure);
    session.exitStatus = 1;
}

// The recovery in force decides where a failure leads.
Step recover(Session& session, const std::exception& failure) {
    switch (session.recovery) {
    case Recovery::Load:
        showLoadError(session, failure.what());
        return Step::EndProgram;
    case Recovery::General:
        return Step::GeneralError;
    case Recovery::Report:
        // The report itself recovers from the printer's faults; anything else that
        // fails while its recovery is in force ends the program.
        showFatalFailure(session, failure.what());
        return Step::EndProgram;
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
            step = recover(session, failure);
        }
    }
    session.console.refresh();
    return session.exitStatus;
}

} // namespace responda
