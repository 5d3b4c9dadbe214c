/*
 * Builds, at compile time, the table in which runProgram finds the function for each step. The
 * list of pairs is the only place to edit: buildSteps spreads it into an array indexed by the
 * step's value, and a static assertion checks that list for gaps and repeats. A step function
 * returns the next step, so the steps name one another by value and only this table ties those
 * values to functions.
 */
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

#include <array>
#include <tuple>

namespace responda {

namespace {

struct StepEntry {
    Step step;
    StepFunction run;
};

// The order of the pairs does not matter, since each is placed by its step's value. A new step
// needs a pair here or the build stops at the static assertion.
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
    {Step::RefreshResultsChecks, refreshResultsChecks},
    {Step::RefreshResultsEvaluate, refreshResultsEvaluate},
    {Step::ShowResults, showResults},
    {Step::ShowProfitLines, showProfitLines},
    {Step::ResponsePrompt, responsePrompt},
    {Step::OptionsMenu, optionsMenu},
    {Step::ShowCurrentValues, showCurrentValues},
    {Step::ShowCostTotals, showCostTotals},
    {Step::RunReport, runReport},
    {Step::AskReportDestination, askReportDestination},
};

// The value is used as an array index, so the steps must run from 0 without gaps and stay below
// Step::Count, which sets the table's size.
constexpr std::size_t indexOf(Step step) {
    return static_cast<std::size_t>(step);
}

constexpr StepTable buildSteps() {
    // The braces set every slot to null; the slot of EndProgram stays so, which is harmless
    // because runProgram tests for that step before it looks in the table.
    StepTable table{};
    for (const StepEntry& entry : stepEntries) {
        // A second pair for the same step would silently replace the first, which is why repeats
        // are counted separately below.
        table[indexOf(entry.step)] = entry.run;
    }
    return table;
}

// Being constexpr, the table is complete before any code runs, and an index outside it would be a
// compile error.
constexpr StepTable steps = buildSteps();

// Counted by the steps named, not by comparing functions with null: a compiler that
// checks pointers at run time (the undefined-behaviour sanitizer) cannot fold that.
constexpr bool everyStepButTheEndHasOneFunction() {
    std::array<int, std::tuple_size_v<StepTable>> named{};
    for (const StepEntry& entry : stepEntries) {
        ++named[indexOf(entry.step)];
    }
    for (std::size_t i = 0; i < named.size(); ++i) {
        // EndProgram must be counted 0 times and any other step exactly once: a forgotten step
        // gives 0 and a repeated one 2, and both make the result false.
        if (named[i] != (i == indexOf(Step::EndProgram) ? 0 : 1)) {
            return false;
        }
    }
    return true;
}
// The end of the program is the one step without a function: the loop stops there.
static_assert(everyStepButTheEndHasOneFunction(),
              "every step but the end of the program has exactly one function");

} // namespace

// The reference stays valid for the life of the program, as the table has static storage.
const StepTable& programSteps() {
    return steps;
}

} // namespace responda
