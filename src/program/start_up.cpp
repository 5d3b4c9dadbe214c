/*
 * Brings the program from its first clear to the main menu in separate steps, changing the
 * recovery in force on the way.
 */
#include "program/start_up.hpp"

#include "defaults/defaults_file.hpp"
#include "engine/normalise_defaults.hpp"
#include "session/main_menu_reset.hpp"

namespace responda {

namespace {
constexpr std::uint8_t BrightWhite = 15;
constexpr std::uint8_t Blue = 1;
} // namespace

Step startProgram(Session& session) {
    // The first clear happens in whatever colours the console had.
    session.console.clear();
    session.console.setColours(BrightWhite, Blue);
    return Step::RestartStartUp;
}

Step restartStartUp(Session& session) {
    // Set before the load, so that a failure in it shows the load error and ends the program.
    session.recovery = Recovery::Load;
    const DefaultValues typed = loadDefaults(session.files);
    if (isFirstRun(typed)) {
        return Step::DefaultsQuestionnaire;
    }
    session.console.clear();
    session.defaults = normaliseDefaults(typed);
    return Step::ReturnToMainMenu;
}

Step returnToMainMenu(Session& session) {
    session.console.clear();
    // From here a failed calculation leads to GeneralError instead of ending the program.
    session.recovery = Recovery::General;
    resetForMainMenu(session);
    return Step::ShowMainMenu;
}

} // namespace responda
