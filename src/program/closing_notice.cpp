/*
 * Prints the farewell page on a cleared console and ends the program without waiting for a key.
 */
#include "program/closing_notice.hpp"

#include "console/screen_page.hpp"

namespace responda {

namespace {
// Plain text apart from the version, which the compiler joins in from RESPONDA_VERSION, so that
// macro must be a string literal.
constexpr PageLine closingNotice[] = {
    {1, 1, ""},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, "     Thank you for using RESPONDA."},
    {0, 0, ""},
    {0, 0, "     Every figure you saw came from your own assumptions: the price you"},
    {0, 0, "     charge, what it costs to fill an order, how many customers pay and"},
    {0, 0, "     how many send the goods back.  Change one and the breakeven moves."},
    {0, 0, "     Test small, measure everything, and let the numbers decide which"},
    {0, 0, "     mailings roll out."},
    {0, 0, ""},
    {0, 0, "     Keep your defaults current with choice 5 as your costs change."},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, "     RESPONDA " RESPONDA_VERSION},
    {0, 0, "     Made for direct marketers by a small software house that mails too."},
    {0, 0, "     Good luck with your next drop."},
};
} // namespace

Step showClosingNotice(Session& session) {
    session.console.clear();
    printPage(session.console, closingNotice);
    // Ends the loop in runProgram, which refreshes the console once more and runs no further step
    // that could clear the page.
    return Step::EndProgram;
}

} // namespace responda
