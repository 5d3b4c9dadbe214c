/*
 * Runs the whole program on scripted keys and files held in memory, and checks the pages that ask
 * for the user's default values, the bytes they save and the figures loaded from them. The path
 * is: explanation page, any key, the list of questions, choice 1 for own answers or 2 for built-in
 * ones, then the save, a short pause, a fresh load and the main menu. A test changes the files and
 * queues its keys before run(). Where the script is used up, run() returns false and the page
 * waiting for input can be inspected; true means the program ended itself.
 */
#include "defaults/defaults_file.hpp"
#include "defaults/defaults_layout.hpp"
#include "support/case_name.hpp"
#include "support/program_harness.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace responda::testing {
namespace {

using Rows = std::vector<std::string>;

// The explanation page after its last line, on row 24, moved it up one row.
const Rows explanationPage = {
    "",
    "  Before RESPONDA can begin crunching your numbers, you need to provide",
    "  some default values.  These values are stored in a file called RSP.INI.",
    "  To change these defaults in the future, either delete file RSP.INI or",
    "  select option 5 from the main menu.",
    "",
    "",
    std::string(23, ' ') + "  P L E A S E    N O T E ",
    "",
    "  When answering the following questions, enter percentages as whole",
    "  numbers and/or decimal fractions.",
    "",
    "  For example, if you're asked to enter your percent of orders returned,",
    "  and your answer is three point four five percent, you should enter",
    "  3.45 -- NOT .0345    However, if your return rate is one half of one",
    "  percent, you should enter .5",
    "",
    "  And -- please don't use a dollar sign when asked",
    "  to enter a dollar amount.",
    "",
    "",
    "",
    "Press any key to continue...",
    "",
    "",
};

const Rows questionList = {
    "",
    "  Here are the questions that you're going to be asked:",
    "",
    "   On average, your profit margin equals what percent of sales?",
    "   On average, your fulfillment cost ( Cost of buying/making and",
    "   shipping your product ) equals what percent of selling price? ",
    "   What is your average DOLLAR cost of fulfilling an order?",
    "   On average, what percent of your orders are returned?",
    "   What is your average out-of-pocket cost for a returned order?",
    "   On average, what percent of your gross sales go uncollected?",
    "   What is your average cost of trying to collect on an unpaid order?",
    "   What is your average cost per thousand to mail your offer?",
    "   In dollars, what is the amount of your average order?",
    "   On average, what percent of your sales are paid by credit card?",
    "   What is the average percent-of-sales premium paid to the card issuer?",
    "",
    "  If you know the answers to these questions and want to proceed with",
    "  entering your own default values right now, enter 1",
    "",
    "  If you want RESPONDA to use its own average defaults, enter 2",
    "  (You can change these values later by selecting 5 from the main menu.)",
    "",
    "> ",
    "",
    "",
};

// The screen puts four more spaces before the first of these, which the checks add, and the reason
// for the failure on the row below the last.
const std::string loadErrorLines[] = {
    "  RESPONDA encountered an error while trying to read your default variables.",
    " For example, you may have used a dollar sign when entering dollar amounts.",
    "",
    "Re-start program and try again.",
};

void firstRun(ProgramHarness& h) {
    // The harness starts with a defaults file that loads, so a first run is made by removing it,
    // before run().
    h.files.contents.erase(DefaultsFileName);
}

const std::vector<std::uint8_t>& savedFile(const ProgramHarness& h) {
    // A reference into the harness's own files, so it follows later writes; take a copy to keep an
    // earlier state. at() throws when the file does not exist, which fails the test.
    return h.files.contents.at(DefaultsFileName);
}

// Past the explanation page, and the choice typed at the list.
void choose(ProgramHarness& h, std::string_view choice) {
    // The key goes in without Enter, as the explanation page waits for a single key; the choice is
    // a line ended by Enter.
    h.keys.type("x").line(choice);
}

TEST(DefaultsQuestionnaire, FirstRunExplainsTheDefaults) {
    ProgramHarness h;
    firstRun(h);
    EXPECT_FALSE(h.run());
    expectRows(h, explanationPage);
}

TEST(DefaultsQuestionnaire, AnyKeyShowsTheQuestionList) {
    ProgramHarness h;
    firstRun(h);
    h.keys.type("x");
    EXPECT_FALSE(h.run());
    expectRows(h, questionList);
}

TEST(DefaultsQuestionnaire, MainMenuChoiceFiveShowsTheSameExplanation) {
    ProgramHarness h;
    h.keys.line("5");
    EXPECT_FALSE(h.run());
    expectRows(h, explanationPage);
}

TEST(DefaultsQuestionnaire, BuiltInValuesAreSavedAndTheMainMenuFollows) {
    ProgramHarness h;
    firstRun(h);
    choose(h, "2");
    EXPECT_FALSE(h.run());

    const auto& bytes = savedFile(h);
    // Positions count from 1 and a value takes 4 bytes, so the last one, at 85, fills 85 to 88.
    ASSERT_EQ(bytes.size(), 88u);
    for (const StoredSlot& slot : defaultsLayout) {
        EXPECT_EQ(floatAt(bytes, slot.position), slot.builtIn) << "position " << slot.position;
    }
    EXPECT_EQ(h.pauses.pauses,
              std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500)});
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    EXPECT_EQ(h.row(21), ProgramHarness::full("> "));
    // Loaded again and normalised by the restart.
    EXPECT_FLOAT_EQ(h.session.defaults.profitMarginShare.value(), 0.23f);
    EXPECT_FLOAT_EQ(h.session.defaults.cardPremiumShare.value(), 0.04f);
    EXPECT_EQ(h.session.defaults.badOrderPct.value(), 13.5f);
}

TEST(DefaultsQuestionnaire, OwnAnswersAreStoredInFileOrder) {
    ProgramHarness h;
    firstRun(h);
    choose(h, "1");
    // No two answers are alike, so a value written to another's position shows up. The -1 shows
    // that a negative answer is stored as typed.
    queueAnswers(h.keys, {"-1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
    EXPECT_FALSE(h.run());

    // Asked in this order; the collection cost, asked seventh, is stored ninth.
    const std::pair<std::size_t, float> expected[] = {
        {1, -1.0f}, {8, 2.0f},  {16, 3.0f}, {25, 4.0f},  {33, 5.0f}, {42, 6.0f},
        {71, 7.0f}, {51, 8.0f}, {61, 9.0f}, {77, 10.0f}, {85, 11.0f}};
    const auto& bytes = savedFile(h);
    for (const auto& [position, value] : expected) {
        EXPECT_EQ(floatAt(bytes, position), value) << "position " << position;
    }
    EXPECT_EQ(h.pauses.pauses.size(), 1u);
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
}

// Here the first question is indented by two spaces and the ones after it by three, while the list
// page indents them alike, so the two pages cannot share their texts.
const std::string q1 = "  On average, your profit margin equals what percent of sales?";
const std::string q2a = "   On average, your fulfillment cost ( Cost of buying/making and";
const std::string q2b = "   shipping your product ) equals what percent of selling price? ";
const std::string q3 = "   What is your average DOLLAR cost of fulfilling an order?";
const std::string q4 = "   On average, what percent of your orders are returned?";
const std::string q5 = "   What is your average out-of-pocket cost for a returned order?";
const std::string q6a = "   On average, what percent of your gross sales go uncollected?";
const std::string q6b = "      (Unpaid credit orders, bad checks, phony credit cards, etc.)";
const std::string q7a = "   What is your average cost of trying to collect on an unpaid order?   ";
const std::string q7b = "     (If you mail an average of four invoices at a cost of $.65 each";
const std::string q7c = "      before writing off an unpaid order, this cost would be 2.60)";
const std::string q8 = "   What is your average cost per thousand to mail your offer?";
const std::string q9 = "   In dollars, what is the amount of your average order?";
const std::string q10 = "   On average, what percent of your sales are paid by credit card?";
const std::string q11 = "   What is the average percent-of-sales premium paid to the card issuer?";

TEST(DefaultsQuestionnaire, QuestionsStartBelowTwoEmptyLines) {
    ProgramHarness h;
    firstRun(h);
    choose(h, "1");
    // Four answers leave the program waiting at the fifth question. A question takes its text, the
    // answer and an empty row, so q1 on row 3 puts q2a on row 6.
    queueAnswers(h.keys, {"1", "2", "3", "4"});
    EXPECT_FALSE(h.run());
    expectRows(h, {"", "", q1, "> 1", "", q2a, q2b, "> 2", "", q3, "> 3", "", q4, "> 4", "", q5,
                   "> ", ""});
}

TEST(DefaultsQuestionnaire, QuestionPageScrollsAsItGrows) {
    ProgramHarness h;
    firstRun(h);
    choose(h, "1");
    queueAnswers(h.keys, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    EXPECT_FALSE(h.run());
    // Without scrolling the fifth question would be on row 16 and the eleventh prompt on row 38.
    // The prompt stays on row 24, so the page has moved up 14 rows and the fifth question is now
    // on row 2.
    expectRows(h, {"", q5,    "> 5", "", q6a,   q6b, "> 6", "",     q7a, q7b, q7c,  "> 7", "",
                   q8, "> 8", "",    q9, "> 9", "",  q10,   "> 10", "",  q11, "> ", ""});
}

class RefusedDefaultsChoice : public ::testing::TestWithParam<const char*> {};

TEST_P(RefusedDefaultsChoice, SaysSoBelowTheAnswer) {
    ProgramHarness h;
    firstRun(h);
    choose(h, GetParam());
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(23), ProgramHarness::full(std::string("> ") + GetParam()));
    EXPECT_EQ(h.row(24), ProgramHarness::full(
                             "   You must enter either 1 or 2.  Press any key to continue..."));
    // firstRun removed the file, yet it is here again with no bytes: the program has created it by
    // the time the choice is refused, and a refused choice writes nothing to it.
    EXPECT_EQ(h.files.contents.at(DefaultsFileName).size(), 0u) << "nothing saved";
}

TEST_P(RefusedDefaultsChoice, AnyKeyShowsTheListAgain) {
    ProgramHarness h;
    firstRun(h);
    choose(h, GetParam());
    h.keys.type("x");
    EXPECT_FALSE(h.run());
    expectRows(h, questionList);
}

// 1.5 and the empty line show that a choice is neither rounded nor given a default value. The
// typed text goes through caseName since gtest takes only letters, digits and underscores in a
// name.
INSTANTIATE_TEST_SUITE_P(DefaultsQuestionnaire, RefusedDefaultsChoice,
                         ::testing::Values("0", "3", "1.5", ""),
                         [](const auto& testCase) { return "Typed" + caseName(testCase.param); });

TEST(DefaultsQuestionnaire, ZeroFilledFileBringsTheQuestionnaireBack) {
    ProgramHarness h;
    h.files.contents[DefaultsFileName].assign(88, 0);
    EXPECT_FALSE(h.run());
    expectRows(h, explanationPage);
}

TEST(DefaultsQuestionnaire, AnsweringZeroToEverythingAsksAgainRightAfterTheSave) {
    ProgramHarness h;
    firstRun(h);
    choose(h, "1");
    // Eleven zeros are a full set of answers and do get saved, but the load that follows finds
    // nothing but zeros and takes it for a first run. The script has no key left, so the run stops
    // at the explanation page.
    queueAnswers(h.keys, std::vector<std::string_view>(11, "0"));
    EXPECT_FALSE(h.run());
    EXPECT_EQ(savedFile(h), std::vector<std::uint8_t>(88, 0));
    EXPECT_EQ(h.pauses.pauses.size(), 1u);
    expectRows(h, explanationPage);
}

TEST(DefaultsQuestionnaire, PercentMarkOnAWholeNumberIsTaken) {
    ProgramHarness h;
    firstRun(h);
    choose(h, "1");
    queueAnswers(h.keys, {"12%", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
    EXPECT_FALSE(h.run());
    // The mark is dropped, not applied: 12% is stored as 12, not 0.12.
    EXPECT_EQ(floatAt(savedFile(h), 1), 12.0f);
}

TEST(DefaultsQuestionnaire, PercentMarkOnAFractionIsATypeMismatch) {
    ProgramHarness h;
    firstRun(h);
    choose(h, "1");
    h.keys.line("12.5%");
    EXPECT_FALSE(h.run());
    expectRows(h, {"", "", q1, "> 12.5%", "", "Type mismatch", "Redo from start", "> ", ""});
}

// Main-menu choice 5 with the user's own answers, saved and loaded again up to the menu.
void answerFromTheMenu(ProgramHarness& h, std::initializer_list<std::string_view> answers) {
    // The harness must still have its defaults file, or the 5 would be taken by the explanation
    // page instead of the menu. Callers give eleven answers in the order asked.
    h.keys.line("5");
    choose(h, "1");
    queueAnswers(h.keys, answers);
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
}

TEST(DefaultsQuestionnaire, NewCostsReachTheWorkingFiguresOnTheWayToTheMenu) {
    ProgramHarness h;
    answerFromTheMenu(h, {"23", "24", "11.75", "11", "7.25", "2.5", "3.5", "450", "48", "55", "4"});
    // The fifth answer, 7.25, and the seventh, 3.5, must have reached session.entry, not just
    // session.defaults.
    EXPECT_EQ(h.session.entry.returnOrderCost.value(), 7.25f);
    EXPECT_EQ(h.session.entry.collectionCost.value(), 3.5f);
}

// The built-in defaults were normalised at the start; the shares of their return rate
// must not outlive a return rate of 0 saved later in the run.
TEST(DefaultsQuestionnaire, ZeroReturnRateSavedLaterInTheRunHasNoShare) {
    ProgramHarness h;
    answerFromTheMenu(h, {"23", "24", "11.75", "0", "5", "2.5", "2.6", "450", "48", "55", "4"});
    EXPECT_EQ(h.session.defaults.returnShare.value(), 0.0f);
    EXPECT_EQ(h.session.defaults.returnShareOver100.value(), 0.0f);
    // With 0 percent returned and 2.5 unpaid, the unpaid orders are all of the lost ones: 2.5 / (0
    // + 2.5) = 1.
    EXPECT_EQ(h.session.defaults.unpaidShare.value(), 1.0f);
}

TEST(DefaultsQuestionnaire, ReadOnlyFileLoadsNormally) {
    ProgramHarness menu;
    menu.files.readOnly.insert(DefaultsFileName);
    EXPECT_FALSE(menu.run());
    EXPECT_EQ(menu.row(3), ProgramHarness::full(MenuTitle));
    EXPECT_FLOAT_EQ(menu.session.defaults.profitMarginShare.value(), 0.23f);
}

// A file that cannot be written is told, with its own reason, before the explanation
// page: nothing is typed in vain. (The reason here is the one the file system would
// give; the test files are in memory.)
TEST(DefaultsQuestionnaire, AFileThatCannotBeWrittenStopsItBeforeAnythingIsAsked) {
    for (const char* reason : {"Permission denied", "Read-only file system"}) {
        for (const bool firstRunOfTheFile : {true, false}) {
            ProgramHarness h;
            h.files.readOnly.insert(DefaultsFileName);
            h.files.readOnlyReason = reason;
            if (firstRunOfTheFile) {
                // A read-only file has to exist, so the first run is brought about with zeros
                // instead of by removing the file.
                h.files.contents[DefaultsFileName] = std::vector<std::uint8_t>(88, 0);
            } else {
                h.keys.line("5");
            }
            // A copy, not a reference: savedFile gives the live bytes, and comparing those with
            // themselves would prove nothing.
            const std::vector<std::uint8_t> before = savedFile(h);
            EXPECT_TRUE(h.run()) << reason;
            EXPECT_NE(h.exitStatus, 0);
            expectRows(h, 5,
                       {"    " + loadErrorLines[0], loadErrorLines[1], loadErrorLines[2],
                        loadErrorLines[3], reason});
            EXPECT_NE(h.row(2), ProgramHarness::full(explanationPage[1])) << reason;
            EXPECT_EQ(savedFile(h), before);
        }
    }
}

void expectLoadErrorOnBlankScreen(const ProgramHarness& h, const std::string& failure) {
    // The rows above the message must be empty too, so the page was cleared first; the last entry
    // checks that nothing follows the reason on row 10.
    expectRows(h, {"", "", "", "", "    " + loadErrorLines[0], loadErrorLines[1], loadErrorLines[2],
                   loadErrorLines[3], failure, ""});
}

TEST(DefaultsQuestionnaire, UnopenableFileAtStartUpEndsWithTheLoadError) {
    ProgramHarness h;
    h.files.unopenable.insert(DefaultsFileName);
    EXPECT_TRUE(h.run());
    EXPECT_NE(h.exitStatus, 0);
    expectLoadErrorOnBlankScreen(h, "Path not found");
}

TEST(DefaultsQuestionnaire, StoredNaNEndsWithTheLoadError) {
    ProgramHarness h;
    // 61 is the average order, one value among eleven; the other bytes stay as the harness made
    // them, so the NaN alone stops the load.
    putFloat(h.files.contents[DefaultsFileName], 61, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(h.run());
    EXPECT_NE(h.exitStatus, 0);
    expectLoadErrorOnBlankScreen(h, "Illegal function call");
}

TEST(DefaultsQuestionnaire, AverageOrderAloneIsNotAFirstRun) {
    ProgramHarness h;
    auto& bytes = h.files.contents[DefaultsFileName];
    // The zeros go in first, as assign() replaces the whole content. With bytes 61 to 64 then set
    // to 48, one value other than zero is enough for the file to load as the user's own.
    bytes.assign(88, 0);
    putFloat(bytes, 61, 48.0f);
    EXPECT_FALSE(h.run());
    EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
    EXPECT_EQ(h.row(21), ProgramHarness::full("> "));
    EXPECT_EQ(h.session.defaults.averageOrder.value(), 48.0f);
}

} // namespace
} // namespace responda::testing
