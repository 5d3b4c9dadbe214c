#include "analysis/computation_steps.hpp"

#include "engine/entry_figures.hpp"
#include "engine/relations.hpp"
#include "model/codes.hpp"

namespace responda {

namespace {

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

void evaluateMailing(const OfferEntry& entry, AnalysisResults& results, ScreenState& screen) {
    if (screen.mailingOption == MailingOption::TargetCostPerCustomer) {
        keepComputed(results, [&] { return searchedTargetResponse(entry, results); });
        screen.mailingOption = MailingOption::None;
        return;
    }
    const bool catalogCash = screen.menuChoice == MainMenuChoice::CatalogCash;
    // Catalog Cash and the percent-basis hand-off bring gross sales of their own.
    const bool keepsGrossSales = catalogCash || screen.keepsGrossSales;
    keepComputed(results, [&] {
        return evaluatedAtResponse(
            entry, results,
            {.kind = catalogCash ? OfferKind::CatalogCash : OfferKind::Mailing,
             .grossSales = keepsGrossSales ? GrossSales::Kept : GrossSales::Computed});
    });
}

void prepareBreakevenLines(const OfferEntry& entry, AnalysisResults& results, ScreenState& screen) {
    results.breakeven =
        withBreakevenCountsShown(results.breakeven, entry.quantityMailed, results.paidRatePct);
    const BreakevenCase c = breakevenCaseOf(results);
    // The profit lines follow at once, at the response under evaluation.
    if (c == BreakevenCase::PriceNotAboveFulfillment || c == BreakevenCase::Impossible) {
        evaluateMailing(entry, results, screen);
    }
}

Step prepareFromPrice(Session& session) {
    const ScreenState& screen = session.screen;
    // The follow-up mailing comes with rates of its own.
    const DefaultRates defaultRates = screen.mailingOption == MailingOption::UnpaidOrReturnCost
                                          ? DefaultRates::Never
                                          : DefaultRates::WhenNoneEntered;
    keepWorkingFigures(session,
                       withPriceFigures(workingFigures(session), session.defaults, defaultRates));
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
    OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    keepResults(entry, cardSharesOfSolve(entry, session.defaults));
    keepComputed(entry, results, [&] {
        return solvedBreakeven(entry, results, unpaidOrderCostOfSolve(session.screen));
    });
    return Step::RefreshResults;
}

Step refreshResults(Session& session) {
    ScreenState& screen = session.screen;
    if (!showsFiguresAsEvaluated(session.screen)) {
        AnalysisResults& results = session.results;
        results.responsePct = responseUnderEvaluation(session.entry, results);
    }
    if (screen.mailingOption == MailingOption::Report) {
        screen.mailingOption = MailingOption::None;
        return Step::RunReport;
    }
    return refreshResultsChecks(session);
}

Step refreshResultsChecks(Session& session) {
    const OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    // Whether evaluated here or by the results screen, the figures are evaluated under
    // the general error recovery.
    session.recovery = Recovery::General;
    results.priceBelowFulfillment =
        priceNotAboveFulfillment(entry.sellingPrice, entry.fulfillmentCost);
    if (results.priceBelowFulfillment || results.breakeven.impossible) {
        return Step::ShowResults;
    }
    return Step::RefreshResultsEvaluate;
}

Step refreshResultsEvaluate(Session& session) {
    ScreenState& screen = session.screen;
    if (screen.mailingOption == MailingOption::CurrentValues) {
        screen.mailingOption = MailingOption::None;
    } else {
        session.recovery = Recovery::General;
        evaluateMailing(session.entry, session.results, screen);
    }
    session.console.clear();
    return screen.mailingOption == MailingOption::CostTotals ? Step::ShowProfitLines
                                                             : Step::ShowResults;
}

Step searchTargetOrRestore(Session& session, const OfferEntry& entryBefore,
                           const AnalysisResults& resultsBefore) {
    Console& console = session.console;
    OfferEntry& entry = session.entry;
    AnalysisResults& results = session.results;
    session.recovery = Recovery::General;
    try {
        keepComputed(results, [&] { return searchedTargetResponse(entry, results); });
        session.screen.mailingOption = MailingOption::None;
    } catch (const CalculationFailure&) {
        // A target no response meets must not cost the user the analysis typed in.
        entry = entryBefore;
        results = resultsBefore;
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
