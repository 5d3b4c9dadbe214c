#include "defaults/defaults_file.hpp"
#include "support/program_harness.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace responda::testing {
namespace {

// One trip through each way back to the menu: a redraw without the reset, the help
// page with it, and two more redraws.
void queueRoundTrips(ScriptedKeyboard& keys, int count) {
    for (int i = 0; i < count; ++i) {
        keys.line("8").line("6").line("").line("-3").line("");
    }
}

TEST(ProgramLoop, ASessionOfAnyLengthRunsInConstantStackDepth) {
    ProgramHarness h;
    queueRoundTrips(h.keys, 10);
    EXPECT_FALSE(h.run());
    const std::uintptr_t lowest = h.keys.lowestFrame();
    const std::uintptr_t highest = h.keys.highestFrame();

    queueRoundTrips(h.keys, 9990);
    EXPECT_FALSE(h.run(Step::ShowMainMenu));
    EXPECT_EQ(h.keys.pending(), 0u);
    EXPECT_EQ(h.row(21), ProgramHarness::full("> "));
    EXPECT_EQ(h.keys.lowestFrame(), lowest);
    EXPECT_EQ(h.keys.highestFrame() - h.keys.lowestFrame(), highest - lowest);
}

struct FailureCase {
    const char* name;
    std::exception_ptr failure;
};

const FailureCase Failures[] = {
    {"Calculation",
     std::make_exception_ptr(CalculationFailure(CalculationFailure::Kind::DivisionByZero))},
    {"Device", std::make_exception_ptr(PlatformError("Disk full"))},
};

// The failure strikes while the main menu waits for its answer.
void failAtTheMenu(ProgramHarness& h, Recovery recovery, const FailureCase& c) {
    h.session.recovery = recovery;
    h.keys.type("1").fail(c.failure);
}

struct RecoveryCase {
    const char* name;
    Recovery recovery;
    FailureCase failure;
};

// Under the report's recovery too: no failure while a report is written ends the program.
const RecoveryCase RecoveryCases[] = {
    {"GeneralCalculation", Recovery::General, Failures[0]},
    {"GeneralDevice", Recovery::General, Failures[1]},
    {"ReportCalculation", Recovery::Report, Failures[0]},
    {"ReportDevice", Recovery::Report, Failures[1]},
};

class UnderEitherRecovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(UnderEitherRecovery, ShowTheIllogicalFiguresScreen) {
    ProgramHarness h;
    failAtTheMenu(h, GetParam().recovery, GetParam().failure);
    EXPECT_FALSE(h.run(Step::ShowMainMenu)); // the script ends at the key wait
    EXPECT_EQ(h.row(15),
              ProgramHarness::full(std::string(24, ' ') + "   Hit any key to restart RESPONDA"));
}

INSTANTIATE_TEST_SUITE_P(Failures, UnderEitherRecovery, ::testing::ValuesIn(RecoveryCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ProgramLoop, AFailureUnderTheLoadRecoveryEndsTheProgram) {
    ProgramHarness h;
    h.files.unopenable.insert(DefaultsFileName);
    EXPECT_TRUE(h.run());
    EXPECT_EQ(h.exitStatus, 1);
    EXPECT_EQ(h.keys.pending(), 0u);
    bool failureShown = false;
    for (const std::string& row : h.rows()) {
        failureShown = failureShown || row.find("Path not found") != std::string::npos;
    }
    EXPECT_TRUE(failureShown);
}

} // namespace
} // namespace responda::testing
