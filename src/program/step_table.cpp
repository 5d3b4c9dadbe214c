#include "analysis/catalog_cash.hpp"
#include "analysis/computation_steps.hpp"
#include "analysis/cost_totals.hpp"
#include "analysis/current_values.hpp"
#include "analysis/multiple_mailing.hpp"
#include "analysis/options_menu.hpp"
#include "analysis/quick_check.hpp"
#include "analysis/results_screen.hpp"
#include "defaults/questionnaire.hpp"
#include "program/closing_notice.hpp"
#include "program/general_error.hpp"
#include "program/help_page.hpp"
#include "program/main_menu.hpp"
#include "program/program_loop.hpp"
#include "program/start_up.hpp"
#include "report/run_report.hpp"
#include "spacead/follow_up.hpp"
#include "spacead/reorder.hpp"
#include "spacead/space_ad_entry.hpp"
#include "spacead/space_ad_options.hpp"
#include "spacead/space_ad_results.hpp"

namespace responda {

namespace {

StepTable buildSteps() {
    StepTable table{};
    auto set = [&table](Step step, StepFunction run) {
        table[static_cast<std::size_t>(step)] = run;
    };
    set(Step::StartProgram, startProgram);
    set(Step::RestartStartUp, restartStartUp);
    set(Step::ReturnToMainMenu, returnToMainMenu);
    set(Step::ShowMainMenu, showMainMenu);
    set(Step::ShowHelp, showHelp);
    set(Step::ShowClosingNotice, showClosingNotice);
    set(Step::GeneralError, showGeneralError);
    set(Step::SpaceAd, spaceAdAnalysis);
    set(Step::SpaceAdFirstScreen, showSpaceAdFirstScreen);
    set(Step::SetUpInquiryAd, setUpInquiryAd);
    set(Step::AskOrdersReceived, askOrdersReceived);
    set(Step::EvaluateSpaceAdResults, evaluateSpaceAdResults);
    set(Step::ShowSpaceAdResults, showSpaceAdResults);
    set(Step::SpaceAdOptionsMenu, spaceAdOptionsMenu);
    set(Step::RecomputeSpaceAd, recomputeSpaceAd);
    set(Step::ReorderAnalysis, reorderAnalysis);
    set(Step::FollowUpMailing, followUpMailing);
    set(Step::DefaultsQuestionnaire, runDefaultsQuestionnaire);
    set(Step::MultipleMailing, multipleMailingEntry);
    set(Step::QuickCheck, quickCheckEntry);
    set(Step::CatalogCash, catalogCashEntry);
    set(Step::PrepareFromPrice, prepareFromPrice);
    set(Step::Recalculate, recalculate);
    set(Step::RefreshResults, refreshResults);
    set(Step::RefreshResultsChecks, refreshResultsChecks);
    set(Step::RefreshResultsEvaluate, refreshResultsEvaluate);
    set(Step::ShowResults, showResults);
    set(Step::ShowProfitLines, showProfitLines);
    set(Step::ResponsePrompt, responsePrompt);
    set(Step::OptionsMenu, optionsMenu);
    set(Step::ShowCurrentValues, showCurrentValues);
    set(Step::ShowCostTotals, showCostTotals);
    set(Step::RunReport, runReport);
    set(Step::AskReportDestination, askReportDestination);
    return table;
}

} // namespace

const StepTable& programSteps() {
    static const StepTable table = buildSteps();
    return table;
}

} // namespace responda
