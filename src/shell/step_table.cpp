/*
 * Maps each step set below to the function that runs it, indexed by the step's numeric value, and
 * hands the program one shared table that is filled on the first call.
 */
#include "shell/closing_notice.hpp"
#include "shell/general_error.hpp"
#include "shell/help_page.hpp"
#include "shell/main_menu.hpp"
#include "shell/program_loop.hpp"
#include "shell/start_up.hpp"

namespace responda {

namespace {

// The space ad analysis is not offered yet: its choice comes straight back.
Step spaceAdNotOffered(Session&) {
    return Step::ReturnToMainMenu;
}

StepTable buildSteps() {
    // The empty braces matter: a step given no function below keeps an empty entry instead of an
    // indeterminate one.
    StepTable table{};
    auto set = [&table](Step step, StepFunction run) {
        table[static_cast<std::size_t>(step)] = run;
    };
    set(Step::StartProgram, startProgram);
    set(Step::RestartStartUp, restartStartUp);
    set(Step::ReturnToMainMenu, returnToMainMenu);
    set(Step::ShowMainMenu, showMainMenu);
    set(Step::ShowHelp, showHelp);
    set(Step::ShowClosingNotice, showClosingNotice);
    set(Step::GeneralError, showGeneralError);
    set(Step::SpaceAd, spaceAdNotOffered);
    return table;
}

} // namespace

const StepTable& programSteps() {
    static const StepTable table = buildSteps();
    return table;
}

} // namespace responda
