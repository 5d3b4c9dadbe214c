#include "analysis/computation_steps.hpp"

#include "engine/relations.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

// The last rule that applies wins.
void chooseResponse(MailingAnalysis& m) {
    if (m.typedResponsePct == 0) {
        m.responsePct = m.breakeven.responsePct;
    }
    if (m.typedResponsePct > 0) {
        m.responsePct = m.typedResponsePct;
    }
    if (m.actualResponsePct > 0) {
        m.responsePct = m.actualResponsePct;
    }
}

// The current values page and the report show the figures as they were last evaluated,
// so the response stays the one they were evaluated at: after a targeted cost per
// customer, the response found. Mended: docs/behaviour.md, Mailing results and options.
bool showsFiguresAsEvaluated(const MailingAnalysis& m) {
    return m.optionChoice == MailingOption::CurrentValues ||
           m.optionChoice == MailingOption::Report;
}

// Options menu 8 and the follow-up hand-over set the cost of an unpaid order themselves.
UnpaidOrderCost unpaidOrderCostOfSolve(const MailingAnalysis& m) {
    return m.optionChoice == MailingOption::UnpaidOrReturnCost ? UnpaidOrderCost::Keep
                                                               : UnpaidOrderCost::Update;
}

} // namespace

void evaluateMailing(MailingAnalysis& m) {
    if (m.optionChoice == MailingOption::TargetCostPerCustomer) {
        searchTargetResponse(m);
        m.optionChoice = code(MailingOption::None);
        return;
    }
    const bool catalogCash = m.menuChoice == MainMenuChoice::CatalogCash;
    // Catalog Cash and the percent-basis hand-off bring gross sales of their own.
    const bool keepsGrossSales = catalogCash || m.keepGrossSales == 1;
    evaluateAtResponse(m,
                       {.kind = catalogCash ? OfferKind::CatalogCash : OfferKind::Mailing,
                        .grossSales = keepsGrossSales ? GrossSales::Kept : GrossSales::Computed});
}

void prepareBreakevenLines(MailingAnalysis& m) {
    const BreakevenCountsShown counts =
        breakevenCountsShown(m.breakeven.responsePct, m.quantityMailed, m.paidRatePct);
    m.breakeven.orders = counts.orders;
    m.breakeven.paidOrders = counts.paidOrders;
    const BreakevenCase c = breakevenCaseOf(m);
    // The profit lines follow at once, at the response under evaluation.
    if (c == BreakevenCase::PriceNotAboveFulfillment || c == BreakevenCase::Impossible) {
        evaluateMailing(m);
    }
}

Step prepareFromPrice(Session& session) {
    MailingAnalysis& m = session.analysis;
    const DefaultValues& d = session.defaults;
    updateMediaCost(m);
    m.fulfillmentCost = fulfillmentCostFromPrice(m.sellingPrice, d);
    updateUnpaidOrderCost(m);
    // The follow-up mailing comes with rates of its own.
    if (m.optionChoice != MailingOption::UnpaidOrReturnCost && m.returnRatePct == 0 &&
        m.unpaidRatePct == 0) {
        m.unpaidRatePct = d.unpaidPct;
        m.returnRatePct = d.returnPct;
    }
    updateMarginPerOrder(m);
    return Step::Recalculate;
}

Step recalculate(Session& session) {
    Console& console = session.console;
    console.clear();
    console.locate(10, 32);
    console.printLine("P R O C E S S I N G");
    // The notice stays on the terminal while the solver runs.
    console.refresh();
    session.recovery = Recovery::General;
    MailingAnalysis& m = session.analysis;
    takeDefaultCardShares(m, session.defaults);
    solveBreakeven(m, unpaidOrderCostOfSolve(m));
    return Step::RefreshResults;
}

Step refreshResults(Session& session) {
    MailingAnalysis& m = session.analysis;
    if (!showsFiguresAsEvaluated(m)) {
        chooseResponse(m);
    }
    if (m.optionChoice == MailingOption::Report) {
        m.optionChoice = code(MailingOption::None);
        return Step::RunReport;
    }
    return refreshResultsChecks(session);
}

Step refreshResultsChecks(Session& session) {
    MailingAnalysis& m = session.analysis;
    // Whether evaluated here or by the results screen, the figures are evaluated under
    // the general error recovery.
    session.recovery = Recovery::General;
    m.priceBelowFulfillment = m.sellingPrice <= m.fulfillmentCost ? 1 : 0;
    if (m.priceBelowFulfillment == 1 || m.breakeven.impossible) {
        return Step::ShowResults;
    }
    return Step::RefreshResultsEvaluate;
}

Step refreshResultsEvaluate(Session& session) {
    MailingAnalysis& m = session.analysis;
    if (m.optionChoice == MailingOption::CurrentValues) {
        m.optionChoice = code(MailingOption::None);
    } else {
        session.recovery = Recovery::General;
        evaluateMailing(m);
    }
    session.console.clear();
    return m.optionChoice == MailingOption::CostTotals ? Step::ShowProfitLines : Step::ShowResults;
}

Step searchTargetOrRestore(Session& session, const MailingAnalysis& before) {
    Console& console = session.console;
    session.recovery = Recovery::General;
    try {
        searchTargetResponse(session.analysis);
        session.analysis.optionChoice = code(MailingOption::None);
    } catch (const CalculationFailure&) {
        // A target no response meets must not cost the user the analysis typed in.
        session.analysis = before;
        session.analysis.optionChoice = code(MailingOption::None);
        console.printLine(" No response meets that cost per customer with these figures.");
        console.print("       Press any key to continue.");
        console.waitKey();
        return Step::RefreshResults;
    }
    console.clear();
    return Step::ShowResults;
}

} // namespace responda
