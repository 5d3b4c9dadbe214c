#include "program/main_menu.hpp"

#include "console/answers.hpp"
#include "console/screen_page.hpp"

namespace responda {

namespace {

constexpr PageLine titlePage[] = {
    {3, 33, "R E S P O N D A"},
    {4, 1, "                         The direct marketer's profit calculator"},
    {5, 34, "Version 4.30"},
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

// The tests are made in this order, and the first that holds wins.
Step dispatch(Figure choice) {
    if (choice == 7) {
        return Step::ShowClosingNotice;
    }
    if (choice == 6) {
        return Step::ShowHelp;
    }
    if (choice == 5) {
        return Step::DefaultsQuestionnaire;
    }
    if (choice == 4) {
        return Step::MultipleMailing;
    }
    if (choice == 1) {
        return Step::QuickCheck;
    }
    if (choice == 3) {
        return Step::SpaceAd;
    }
    if (choice == 2) {
        return Step::CatalogCash;
    }
    if (choice <= 0 || choice > 7) {
        return Step::ShowMainMenu;
    }
    return Step::ShowHelp;
}

} // namespace

Step showMainMenu(Session& session) {
    Console& console = session.console;
    console.assignSoftKeys();
    console.clear();
    printPage(console, titlePage);
    session.analysis.menuChoice = askNumber(console, "> ");
    return dispatch(session.analysis.menuChoice);
}

} // namespace responda
