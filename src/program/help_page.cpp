/*
 * Shows one fixed page of help and waits at a prompt until the user answers. The main menu leads
 * here for its help choice and also for a fraction between its choices, so the page doubles as the
 * reply to a puzzling entry.
 */
#include "program/help_page.hpp"

#include "console/answers.hpp"
#include "console/screen_page.hpp"

namespace responda {

namespace {
// The program asks for a terminal of only 80 columns by 25 rows, and these 21 entries share it
// with the prompt below them, so there is little room for longer or further lines.
constexpr PageLine helpPage[] = {
    {1, 1, ""},
    {0, 0, "  I have tried to keep most of the terms very basic and to limit the"},
    {0, 0, "  program to simple question, answer and hit enter operation.  If you want"},
    {0, 0, "  lots of push-button menus and Alt+F combinations, you won't find them in"},
    {0, 0, "  RESPONDA.  The best way to learn how to use it is simply to use it often"},
    {0, 0, "  enough until you become familiar with its operation and capability."},
    {0, 0, "  There are some conventions, however, that you must observe:"},
    {0, 0, ""},
    {0, 0, "  Enter percentages as whole numbers with decimal fractions; 1.92 percent,"},
    {0, 0, "  for example, should be entered as 1.92 and NOT as .0192.  Do NOT use"},
    {0, 0, "  dollar signs, percent signs or commas when entering information."},
    {0, 0, ""},
    {0, 0, "  Fulfillment cost is whatever it costs you to manufacture or purchase your"},
    {0, 0, "  product, get it into your warehouse, process the order and ship it to"},
    {0, 0, "  your customer.  If you charge for shipping and handling, be sure to add"},
    {0, 0, "  that figure to the selling price."},
    {0, 0, ""},
    {0, 0, "  Unpaid orders are products shipped to the customer, kept, but not paid for."},
    {0, 0, "  Returned orders are orders shipped to and returned by the customer."},
    {0, 0, ""},
    {0, 0, "       Just press enter to return to main menu."},
};
} // namespace

Step showHelp(Session& session) {
    session.console.clear();
    printPage(session.console, helpPage);
    (void)askText(session.console, "> ");
    // Going by ReturnToMainMenu rather than straight to ShowMainMenu clears the page and resets
    // the working figures first.
    return Step::ReturnToMainMenu;
}

} // namespace responda
