#include "analysis/cost_change_menu.hpp"

#include "analysis/option_row.hpp"
#include "console/answers.hpp"
#include "console/screen_page.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

constexpr PageLine costChangePage[] = {
    {5, 3, " Select number and press Enter:"},
    {0, 0, ""},
    {0, 0, " 1  Change average collection costs on an Unpaid order"},
    {0, 0, ""},
    {0, 0, " 2  Change out-of-pocket costs for a Returned order"},
    {0, 0, ""},
};

} // namespace

Step changeUnpaidOrReturnCost(Session& session) {
    Console& console = session.console;
    MailingAnalysis& m = session.analysis;
    console.clear();
    printPage(console, costChangePage);
    m.costChangeChoice = askNumber(console, "> ");
    if (m.costChangeChoice == CostChange::ReturnCost) {
        m.returnOrderCost =
            askOptionQuestion(console, " Enter new out-of-pocket cost for a returned order: ");
        return Step::Recalculate;
    }
    // The unpaid order's cost swaps the old collection cost for the new one; the solver
    // keeps it as set here, since the option taken is 8.
    m.unpaidOrderCost = Ext(m.unpaidOrderCost) - m.collectionCost;
    m.collectionCost =
        askOptionQuestion(console, " Enter new cost of trying to collect an unpaid order: ");
    m.unpaidOrderCost = Ext(m.collectionCost) + m.unpaidOrderCost;
    return Step::Recalculate;
}

} // namespace responda
