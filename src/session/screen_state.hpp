#pragma once

// What the screens keep for themselves between steps: the choices that steer them and
// what they have shown. The engine never sees it; what it needs comes as arguments.

#include "model/codes.hpp"

namespace responda {

struct ScreenState {
    // The analysis in use, as chosen at the main menu (a follow-up mailing becomes a
    // Quick Check).
    MainMenuChoice menuChoice = MainMenuChoice::None;
    // The options menus' last choice, kept until the computation or the screens it
    // steers have acted on it.
    MailingOption mailingOption = MailingOption::None;
    SpaceAdOption spaceAdOption = SpaceAdOption::None;
    // The first results screen of a visit has shown its breakeven totals.
    bool firstResultsShown = false;
    // The analysis brings gross sales of its own, which its evaluations keep.
    bool keepsGrossSales = false;
    // How Multiple Mailing counts the results entered; Catalog Cash always by number.
    EntryBasis entryBasis = EntryBasis::None;
};

// Keeps an options menu's choice where its menu's screens look for it.
inline void keepChoice(ScreenState& screen, MailingOption choice) {
    screen.mailingOption = choice;
}
inline void keepChoice(ScreenState& screen, SpaceAdOption choice) {
    screen.spaceAdOption = choice;
}

} // namespace responda
