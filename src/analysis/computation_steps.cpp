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
bool showsFiguresAsEvaluated(const ScreenState& screen) {
    return screen.mailingOption == MailingOption::CurrentValues ||
           screen.mailingOption == MailingOption::Report;
}

// Options menu 8 and the follow-up hand-over set the cost of an unpaid order themselves.
UnpaidOrderCost unpaidOrderCostOfSolve(const ScreenState& screen) {
    return screen.mailingOption == MailingOption::UnpaidOrReturnCost ? UnpaidOrderCost::Keep
                                                                     : UnpaidOrderCost::Update;
}

} // namespace

void evaluateMailing(MailingAnalysis& m, ScreenState& screen) {
    if (screen.mailingOption == MailingOption::TargetCostPerCustomer) {
        keepComputed(m, [&] { return searchedTargetResponse(m); });
        screen.mailingOption = MailingOption::None;
        return;
    }
    const bool catalogCash = screen.menuChoice == MainMenuChoice::CatalogCash;
    // Catalog Cash and the percent-basis hand-off bring gross sales of their own.
    const bool keepsGrossSales = catalogCash || screen.keepsGrossSales;
    keepComputed(m, [&] {
        return evaluatedAtResponse(
            m, {.kind = catalogCash ? OfferKind::CatalogCash : OfferKind::Mailing,
                .grossSales = keepsGrossSales ? GrossSales::Kept : GrossSales::Computed});
    });
}

void prepareBreakevenLines(MailingAnalysis& m, ScreenState& screen) {
    const BreakevenCountsShown counts =
        breakevenCountsShown(m.breakeven.responsePct, m.quantityMailed, m.paidRatePct);
    m.breakeven.orders = counts.orders;
    m.breakeven.paidOrders = counts.paidOrders;
    const BreakevenCase c = breakevenCaseOf(m);
    // The profit lines follow at once, at the response under evaluation.
    if (c == BreakevenCase::PriceNotAboveFulfillment || c == BreakevenCase::Impossible) {
        evaluateMailing(m, screen);
    }
}

Step prepareFromPrice(Session& session) {
    ScreenState& screen = session.screen;
    MailingAnalysis& m = session.analysis;
    const BusinessDefaults& d = session.defaults;
    m.mediaCost = mediaCostOf(m.quantityMailed, m.costPerThousand);
    m.fulfillmentCost = fulfillmentCostFromPrice(m.sellingPrice, d);
    m.unpaidOrderCost = unpaidOrderCostOf(m.fulfillmentCost, m.collectionCost);
    // The follow-up mailing comes with rates of its own.
    if (screen.mailingOption != MailingOption::UnpaidOrReturnCost && m.returnRatePct == 0 &&
        m.unpaidRatePct == 0) {
        m.unpaidRatePct = d.unpaidPct;
        m.returnRatePct = d.returnPct;
    }
    m.marginPerOrder = marginPerOrderOf(m.sellingPrice, m.fulfillmentCost);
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
    keepResults(m, cardSharesOfSolve(m, session.defaults));
    keepComputed(m, [&] { return solvedBreakeven(m, unpaidOrderCostOfSolve(session.screen)); });
    return Step::RefreshResults;
}

Step refreshResults(Session& session) {
    ScreenState& screen = session.screen;
    MailingAnalysis& m = session.analysis;
    if (!showsFiguresAsEvaluated(session.screen)) {
        chooseResponse(m);
    }
    if (screen.mailingOption == MailingOption::Report) {
        screen.mailingOption = MailingOption::None;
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
    ScreenState& screen = session.screen;
    MailingAnalysis& m = session.analysis;
    if (screen.mailingOption == MailingOption::CurrentValues) {
        screen.mailingOption = MailingOption::None;
    } else {
        session.recovery = Recovery::General;
        evaluateMailing(m, screen);
    }
    session.console.clear();
    return screen.mailingOption == MailingOption::CostTotals ? Step::ShowProfitLines
                                                             : Step::ShowResults;
}

Step searchTargetOrRestore(Session& session, const MailingAnalysis& before) {
    Console& console = session.console;
    session.recovery = Recovery::General;
    try {
        keepComputed(session.analysis, [&] { return searchedTargetResponse(session.analysis); });
        session.screen.mailingOption = MailingOption::None;
    } catch (const CalculationFailure&) {
        // A target no response meets must not cost the user the analysis typed in.
        session.analysis = before;
        session.screen.mailingOption = MailingOption::None;
        console.printLine(" No response meets that cost per customer with these figures.");
        console.print("       Press any key to continue.");
        console.waitKey();
        return Step::RefreshResults;
    }
    console.clear();
    return Step::ShowResults;
}

} // namespace responda
