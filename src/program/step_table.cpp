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
#include "spacead/follow_up.hpp"
#include "spacead/reorder.hpp"
#include "spacead/space_ad_entry.hpp"
#include "spacead/space_ad_options.hpp"
#include "spacead/space_ad_results.hpp"

namespace responda {

namespace {

struct StepEntry {
    Step step;
    StepFunction run;
};

constexpr StepEntry stepEntries[] = {
    {Step::StartProgram, startProgram},
    {Step::RestartStartUp, restartStartUp},
    {Step::ReturnToMainMenu, returnToMainMenu},
    {Step::ShowMainMenu, showMainMenu},
    {Step::ShowHelp, showHelp},
    {Step::ShowClosingNotice, showClosingNotice},
    {Step::GeneralError, showGeneralError},
    {Step::SpaceAd, spaceAdAnalysis},
    {Step::SpaceAdFirstScreen, showSpaceAdFirstScreen},
    {Step::SetUpInquiryAd, setUpInquiryAd},
    {Step::AskOrdersReceived, askOrdersReceived},
    {Step::EvaluateSpaceAdResults, evaluateSpaceAdResults},
    {Step::ShowSpaceAdResults, showSpaceAdResults},
    {Step::SpaceAdOptionsMenu, spaceAdOptionsMenu},
    {Step::RecomputeSpaceAd, recomputeSpaceAd},
    {Step::ReorderAnalysis, reorderAnalysis},
    {Step::FollowUpMailing, followUpMailing},
    {Step::DefaultsQuestionnaire, runDefaultsQuestionnaire},
    {Step::MultipleMailing, multipleMailingEntry},
    {Step::QuickCheck, quickCheckEntry},
    {Step::CatalogCash, catalogCashEntry},
    {Step::PrepareFromPrice, prepareFromPrice},
    {Step::Recalculate, recalculate},
    {Step::RefreshResults, refreshResults},
    {Step::RefreshResultsEvaluate, refreshResultsEvaluate},
    {Step::ShowResults, showResults},
    {Step::ShowProfitLines, showProfitLines},
    {Step::ResponsePrompt, responsePrompt},
    {Step::OptionsMenu, optionsMenu},
    {Step::ShowCurrentValues, showCurrentValues},
    {Step::ShowCostTotals, showCostTotals},
};

constexpr std::size_t indexOf(Step step) {
    return static_cast<std::size_t>(step);
}

// A step named twice does not compile: the throw is not a constant expression.
constexpr StepTable buildSteps() {
    StepTable table{};
    for (const StepEntry& entry : stepEntries) {
        if (table[indexOf(entry.step)] != nullptr) {
            throw "a step with two functions";
        }
        table[indexOf(entry.step)] = entry.run;
    }
    return table;
}

constexpr StepTable steps = buildSteps();

// The end of the program is the one step without a function: the loop stops there.
constexpr bool everyStepHasAFunction() {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if ((steps[i] == nullptr) != (i == indexOf(Step::EndProgram))) {
            return false;
        }
    }
    return true;
}
static_assert(everyStepHasAFunction(), "every step but the end of the program has a function");

} // namespace

const StepTable& programSteps() {
    return steps;
}

} // namespace responda
