// Options menu 15 in the program: a target no response meets puts back the analysis as
// it was, a reachable one shows the response found.

#include "analysis/entry_script.hpp"
#include "model/codes.hpp"
#include "support/same_figures.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

// A Quick Check changed one option at a time into 1000 pieces at 450 per thousand,
// price 50, fulfillment 12.50, collection 5, return cost 3, 5 percent unpaid and 4
// percent returned, no card premium; then evaluated at 2 percent.
void typeWorkedExampleAtTwoPercent(ScriptedKeyboard& keys) {
    queueAnswers(keys, {"1", "450", "50", "",  "4", "1000", "",  "1", "12.5", "",   "8", "1", "5",
                        "",  "8",   "2",  "3", "",  "7",    "5", "4", "",     "13", "0", "2"});
}

TEST(TargetSearchInTheProgram, UnreachableTargetPutsTheAnalysisBack) {
    ProgramHarness before;
    typeWorkedExampleAtTwoPercent(before.keys);
    EXPECT_FALSE(before.run());
    ASSERT_EQ(before.row(9),
              ProgramHarness::full(" An initial response of  2  percent pulls    20  orders."));

    // The same analysis, then a target below anything a response reaches.
    auto typeUnreachableTarget = [](ScriptedKeyboard& keys) {
        typeWorkedExampleAtTwoPercent(keys);
        queueAnswers(keys, {"", "15", "-100"});
    };
    ProgramHarness h;
    typeUnreachableTarget(h.keys);
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(22), ProgramHarness::full("> -100"));
    EXPECT_EQ(h.row(23), ProgramHarness::full(
                             " No response meets that cost per customer with these figures."));
    EXPECT_EQ(h.row(24), ProgramHarness::full("       Press any key to continue."));

    // After a key, the results as they were.
    ProgramHarness after;
    typeUnreachableTarget(after.keys);
    after.keys.press(Key::Kind::Enter);
    EXPECT_FALSE(after.run());
    EXPECT_EQ(after.rows(), before.rows());
    EXPECT_TRUE(sameWorkingFigures(after.session, before.session));
}

TEST(TargetSearchInTheProgram, ReachableTargetShowsTheResponseFound) {
    ProgramHarness h;
    typeWorkedExampleAtTwoPercent(h.keys);
    queueAnswers(h.keys, {"", "15", "10"});
    EXPECT_FALSE(h.run());
    const AnalysisResults& results = h.session.results;
    EXPECT_NEAR(results.responsePct.value(), 1.0656, 5e-5);
    EXPECT_GT(results.evaluation.lossPerPaidOrder.value(), 9.995f);
    EXPECT_LT(results.evaluation.lossPerPaidOrder.value(), 10.005f);
    EXPECT_EQ(h.row(9), ProgramHarness::full(
                            " An initial response of  1.065552  percent pulls    11  orders."));
}

// The pages that show the figures without evaluating them again keep the response found
// with them, as the results of the search showed it.
TEST(TargetSearchInTheProgram, CurrentValuesAndAReportKeepTheResponseFound) {
    auto typeSearch = [](ScriptedKeyboard& keys) {
        queueAnswers(keys, {"1", "450", "50", "", "15", "10"});
    };
    const std::string responseFound =
        " An initial response of  1.134819  percent pulls   1,135  orders.";
    ProgramHarness found;
    typeSearch(found.keys);
    EXPECT_FALSE(found.run());
    ASSERT_EQ(found.row(9), ProgramHarness::full(responseFound));

    ProgramHarness values;
    typeSearch(values.keys);
    queueAnswers(values.keys, {"", "9"});
    values.keys.press(Key::Kind::Enter);
    EXPECT_FALSE(values.run());
    EXPECT_EQ(values.rows(), found.rows());

    ProgramHarness report;
    typeSearch(report.keys);
    queueAnswers(report.keys, {"", "12", "After the search", "2"});
    EXPECT_FALSE(report.run());
    EXPECT_EQ(report.rows(), found.rows());
    const std::string saved = report.files.text("RS-REPT.TXT");
    EXPECT_NE(
        saved.find(" An initial response of  1.134819  percent pulls       1,135  orders.\r\n"),
        std::string::npos)
        << saved;
}

} // namespace
} // namespace responda::testing
