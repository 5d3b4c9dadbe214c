/*
 * Draws the title page with its menu, asks for a number and turns it into the next step, which
 * runProgram then runs. An answer that names no choice still leads to a step: the menu again or
 * the help.
 */
#include "program/main_menu.hpp"

#include "console/answers.hpp"
#include "console/screen_page.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

// The numbers printed here are what the user types, so they must agree with the codes of
// MainMenuChoice that dispatch compares.
constexpr PageLine titlePage[] = {
    {3, 33, "R E S P O N D A"},
    {4, 1, "                         The direct marketer's profit calculator"},
    {5, 34, "Version " RESPONDA_VERSION},
    {7, 21, "Breakeven, profit and R.O.I. for every offer"},
    {8, 20, "Made by a small software house for mail-order people"},
    {11, 23, "Enter selection from  menu below: "},
    {0, 0, ""},
    {0, 0, "     1.  Quick Check Analysis                  2.  Catalog Cash Analysis"},
    {0, 0, ""},
    {0, 0, "     3.  Space Ad Analysis                     4.  Multiple Mailing Analysis"},
    {0, 0, ""},
    {0, 0, "     5.  Change Default Values                 6.  Help on Using RESPONDA"},
    {0, 0, ""},
    {0, 0, "                             7. Exit RESPONDA"},
    {0, 0, ""},
};

struct MenuEntry {
    MainMenuChoice choice;
    Step step;
};

// The tests are made in this order, and the first that holds wins.
constexpr MenuEntry menuEntries[] = {
    {MainMenuChoice::Exit, Step::ShowClosingNotice},
    {MainMenuChoice::Help, Step::ShowHelp},
    {MainMenuChoice::ChangeDefaults, Step::DefaultsQuestionnaire},
    {MainMenuChoice::MultipleMailing, Step::MultipleMailing},
    {MainMenuChoice::QuickCheck, Step::QuickCheck},
    {MainMenuChoice::SpaceAd, Step::SpaceAd},
    {MainMenuChoice::CatalogCash, Step::CatalogCash},
};

// Gives each answer a step. With Exit at 7, as on the page, 0, -1 and 8 draw the menu again, while
// 2.5 matches no entry but lies in range, so it opens the help.
Step dispatch(Figure choice) {
    for (const MenuEntry& entry : menuEntries) {
        if (choice == entry.choice) {
            return entry.step;
        }
    }
    if (choice <= 0 || choice > code(MainMenuChoice::Exit)) {
        return Step::ShowMainMenu;
    }
    // A fraction between the choices.
    return Step::ShowHelp;
}

} // namespace

Step showMainMenu(Session& session) {
    Console& console = session.console;
    console.assignSoftKeys();
    console.clear();
    printPage(console, titlePage);
    const Figure typed = askNumber(console, "> ");
    session.screen.menuChoice = choiceNamed<MainMenuChoice>(typed);
    // Takes the figure as typed, not the stored choice, so that a fraction can be told from a
    // whole choice.
    return dispatch(typed);
}

} // namespace responda
