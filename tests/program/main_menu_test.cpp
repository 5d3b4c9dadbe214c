/*
 * Plays scripted keys into the program and compares the resulting text screen row by row, for the
 * main menu, the help page, the closing notice and the general error page. Keys are queued on the
 * harness first; run then carries the program from start-up, or from a given step, until it ends
 * (true) or the script has no more keys (false). Session state outlives a run, so tests can plant
 * figures beforehand and look at them afterwards. The Dispatch tests skip the loop and call
 * showMainMenu directly to see which step it picks.
 */
#include "model/codes.hpp"
#include "program/main_menu.hpp"
#include "support/program_harness.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace responda::testing {
namespace {

using K = Key::Kind;

std::string blanks(std::size_t count) {
    return std::string(count, ' ');
}

// Keyed by screen row, counted from 1. Rows that are not listed are either checked separately or
// expected to be empty.
const std::map<int, std::string> MenuRows = {
    {3, blanks(32) + "R E S P O N D A"},
    {5, blanks(33) + "Version 4.30"},
    {11, blanks(22) + "Enter selection from  menu below: "},
    {13, "     1.  Quick Check Analysis                  2.  Catalog Cash Analysis"},
    {15, "     3.  Space Ad Analysis                     4.  Multiple Mailing Analysis"},
    {17, "     5.  Change Default Values                 6.  Help on Using RESPONDA"},
    {19, "                             7. Exit RESPONDA"},
};

// Covers only the fixed menu lines, so it holds whatever the prompt area from row 21 down shows.
// Each caller checks that area itself.
void expectMenuAbove(const ProgramHarness& h) {
    for (const auto& [row, text] : MenuRows) {
        EXPECT_EQ(h.row(row), ProgramHarness::full(text)) << "row " << row;
    }
}

// The tagline and the credit lines: their own wording, at their columns.
const std::map<int, std::size_t> WordedRowIndents = {{4, 25}, {7, 20}, {8, 19}};

TEST(MainMenu, DrawsTheTitleScreenRowByRowInWhiteOnBlue) {
    ProgramHarness h;
    EXPECT_FALSE(h.run()); // the script ends at the menu prompt
    for (int r = 1; r <= ScreenModel::Rows; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::string row = h.row(r);
        // Every row falls into exactly one branch, so stray text on a row that should be empty
        // fails as surely as a wrong menu line.
        if (auto fixed = MenuRows.find(r); fixed != MenuRows.end()) {
            EXPECT_EQ(row, ProgramHarness::full(fixed->second));
        } else if (auto worded = WordedRowIndents.find(r); worded != WordedRowIndents.end()) {
            // Pins the indent but not the wording: for row 4 the first 25 characters are blank and
            // the one at index 25, which is column 26, is not.
            EXPECT_EQ(row.substr(0, worded->second), blanks(worded->second));
            EXPECT_NE(row[worded->second], ' ');
        } else if (r == 21) {
            EXPECT_EQ(row, ProgramHarness::full("> "));
        } else {
            EXPECT_EQ(row, ProgramHarness::full(""));
        }
    }
    EXPECT_EQ(h.screen.row(), 21);
    // The prompt "> " fills columns 1 and 2, so the answer starts in column 3.
    EXPECT_EQ(h.screen.column(), 3);
    // Two opposite corners are sampled, both on rows without text, so the colours must reach the
    // empty cells too.
    for (const auto& [r, c] : {std::pair{1, 1}, std::pair{25, 80}}) {
        EXPECT_EQ(h.screen.cell(r, c).foreground(), 15);
        EXPECT_EQ(h.screen.cell(r, c).background(), 1);
    }
}

struct DispatchCase {
    const char* name;
    const char* typed;
    // The step that showMainMenu returns; the test does not carry it out.
    Step next;
};

class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, TakesTheFirstRowOfTheTableThatHolds) {
    const DispatchCase& c = GetParam();
    ProgramHarness h;
    h.keys.line(c.typed);
    EXPECT_EQ(showMainMenu(h.session), c.next);
    // The answer is used up, so nothing is left for the next step to read by mistake.
    EXPECT_EQ(h.keys.pending(), 0u);
}

// The whole numbers 1 to 7 have steps of their own, and other values between 0 and 7 lead to the
// help page. As 3 also lies in that range, the exact match has to win over it. Zero, an empty
// answer and values outside the range show the menu again. Single-precision values just below 7
// are about 0.0000005 apart, so 6.99999999 becomes 7, while 7.000001 stays above it.
INSTANTIATE_TEST_SUITE_P(
    Choices, Dispatch,
    ::testing::Values(DispatchCase{"Seven", "7", Step::ShowClosingNotice},
                      DispatchCase{"Six", "6", Step::ShowHelp},
                      DispatchCase{"Five", "5", Step::DefaultsQuestionnaire},
                      DispatchCase{"Four", "4", Step::MultipleMailing},
                      DispatchCase{"One", "1", Step::QuickCheck},
                      DispatchCase{"Three", "3", Step::SpaceAd},
                      DispatchCase{"Two", "2", Step::CatalogCash},
                      DispatchCase{"Zero", "0", Step::ShowMainMenu},
                      DispatchCase{"Empty", "", Step::ShowMainMenu},
                      DispatchCase{"Eight", "8", Step::ShowMainMenu},
                      DispatchCase{"Hundred", "100", Step::ShowMainMenu},
                      DispatchCase{"MinusThree", "-3", Step::ShowMainMenu},
                      DispatchCase{"Half", "0.5", Step::ShowHelp},
                      DispatchCase{"TwoAndAHalf", "2.5", Step::ShowHelp},
                      DispatchCase{"JustBelowSeven", "6.99", Step::ShowHelp},
                      DispatchCase{"ThreeInBlanks", " 3 ", Step::SpaceAd},
                      // The tests are made on the single-precision value.
                      DispatchCase{"RoundsToSeven", "6.99999999", Step::ShowClosingNotice},
                      DispatchCase{"JustAboveSeven", "7.000001", Step::ShowMainMenu},
                      DispatchCase{"TinyPositive", "1E-30", Step::ShowHelp}),
    [](const auto& param) { return std::string(param.param.name); });

struct ComingBackCase {
    const char* name;
    const char* typed;
    bool throughHelp; // the help page, then back with the reset
};

class ComingBack : public ::testing::TestWithParam<ComingBackCase> {};

TEST_P(ComingBack, ClearsAndRedrawsTheMenuResettingOnlyAfterHelp) {
    const ComingBackCase& c = GetParam();
    ProgramHarness h;
    // Starting at the menu step instead of at start-up keeps this planted state in place, so a
    // changed price below can only come from what the answer led to.
    h.session.recovery = Recovery::General;
    h.session.entry.sellingPrice = 19.95f;
    h.keys.line(c.typed);
    if (c.throughHelp) {
        // The empty line answers the help page's own prompt. Without it the script would end there
        // and the menu would not come back.
        h.keys.line("");
    }
    EXPECT_FALSE(h.run(Step::ShowMainMenu));
    EXPECT_EQ(h.keys.pending(), 0u);
    expectMenuAbove(h);
    EXPECT_EQ(h.row(21), ProgramHarness::full("> ")) << "the old answer was cleared";
    EXPECT_EQ(h.row(22), ProgramHarness::full(""));
    // Going through help resets the entry to 0, while an answer that merely redraws the menu
    // leaves 19.95 alone.
    EXPECT_EQ(h.session.entry.sellingPrice.value(), c.throughHelp ? 0.0f : 19.95f);
}

INSTANTIATE_TEST_SUITE_P(Choices, ComingBack,
                         ::testing::Values(ComingBackCase{"Empty", "", false},
                                           ComingBackCase{"Eight", "8", false},
                                           ComingBackCase{"Hundred", "100", false},
                                           ComingBackCase{"MinusThree", "-3", false},
                                           ComingBackCase{"Six", "6", true},
                                           ComingBackCase{"Half", "0.5", true},
                                           ComingBackCase{"TwoAndAHalf", "2.5", true},
                                           ComingBackCase{"JustBelowSeven", "6.99", true}),
                         [](const auto& param) { return std::string(param.param.name); });

struct RefusalCase {
    const char* name;
    std::vector<Key> keys;
    std::string echo;
};

// Builds the keys as a list because the case tables are set up before any harness exists to queue
// them on. The closing Enter is included, so an empty text gives a single key.
std::vector<Key> typedLine(std::string_view text) {
    std::vector<Key> keys;
    for (char ch : text) {
        keys.push_back(Key::character(ch));
    }
    keys.push_back(Key::of(K::Enter));
    return keys;
}

class MenuRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MenuRefusal, AsksAgainBelowWithTheMenuStillAbove) {
    const RefusalCase& c = GetParam();
    ProgramHarness h;
    // The function key cases queue one key and no Enter, so the refusal must come from that key
    // alone.
    for (const Key& key : c.keys) {
        h.keys.key(key);
    }
    EXPECT_FALSE(h.run());
    expectMenuAbove(h);
    // Unlike a number that fits no choice, a refused answer does not clear the screen: it stays on
    // row 21, the message follows after an empty row, and the new prompt is on row 24.
    EXPECT_EQ(h.row(21), ProgramHarness::full("> " + c.echo));
    EXPECT_EQ(h.row(22), ProgramHarness::full(""));
    EXPECT_EQ(h.row(23), ProgramHarness::full("Redo from start"));
    EXPECT_EQ(h.row(24), ProgramHarness::full("> "));
    EXPECT_EQ(h.screen.row(), 24);
}

INSTANTIATE_TEST_SUITE_P(Answers, MenuRefusal,
                         ::testing::Values(RefusalCase{"Letters", typedLine("abc"), "abc"},
                                           RefusalCase{"Comma", typedLine("3,5"), "3,5"},
                                           RefusalCase{"F1", {Key::of(K::F1)}, "*"},
                                           RefusalCase{"F2", {Key::of(K::F2)}, "[]"}),
                         [](const auto& param) { return std::string(param.param.name); });

// One entry for each of the 25 screen rows, the empty ones included, because the test compares the
// whole list. Index 21 holds the prompt, which is therefore on row 22. Adding or removing a line
// moves the prompt and the expected cursor row with it.
const std::vector<std::string> HelpRows = {
    "",
    "  I have tried to keep most of the terms very basic and to limit the",
    "  program to simple question, answer and hit enter operation.  If you want",
    "  lots of push-button menus and Alt+F combinations, you won't find them in",
    "  RESPONDA.  The best way to learn how to use it is simply to use it often",
    "  enough until you become familiar with its operation and capability.",
    "  There are some conventions, however, that you must observe:",
    "",
    "  Enter percentages as whole numbers with decimal fractions; 1.92 percent,",
    "  for example, should be entered as 1.92 and NOT as .0192.  Do NOT use",
    "  dollar signs, percent signs or commas when entering information.",
    "",
    "  Fulfillment cost is whatever it costs you to manufacture or purchase your",
    "  product, get it into your warehouse, process the order and ship it to",
    "  your customer.  If you charge for shipping and handling, be sure to add",
    "  that figure to the selling price.",
    "",
    "  Unpaid orders are products shipped to the customer, kept, but not paid for.",
    "  Returned orders are orders shipped to and returned by the customer.",
    "",
    "       Just press enter to return to main menu.",
    "> ",
    "",
    "",
    "",
};

TEST(HelpPage, ShowsTheConventionsWithThePromptOnRow22) {
    ProgramHarness h;
    h.keys.line("6");
    EXPECT_FALSE(h.run());
    std::vector<std::string> expected;
    for (const std::string& text : HelpRows) {
        expected.push_back(ProgramHarness::full(text));
    }
    EXPECT_EQ(h.rows(), expected);
    EXPECT_EQ(h.screen.row(), 22);
    EXPECT_EQ(h.screen.column(), 3);
}

struct HelpAnswerCase {
    const char* name;
    std::vector<Key> keys;
};

// The first list is taken by value, so it can be extended and returned without changing the
// caller's.
std::vector<Key> concat(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class HelpAnswer : public ::testing::TestWithParam<HelpAnswerCase> {};

TEST_P(HelpAnswer, LeadsBackToTheMainMenuThroughTheReset) {
    ProgramHarness h;
    h.keys.line("6");
    // These keys follow the line that opened the help page, so they answer its prompt and not the
    // menu's.
    for (const Key& key : GetParam().keys) {
        h.keys.key(key);
    }
    EXPECT_FALSE(h.run()); // the script ends at the menu prompt again
    EXPECT_EQ(h.keys.pending(), 0u);
    expectMenuAbove(h);
    EXPECT_EQ(h.row(21), ProgramHarness::full("> "));
    // Choosing 6 would otherwise still be remembered here; None shows that the way back ran the
    // reset and did not just redraw the menu.
    EXPECT_EQ(h.session.screen.menuChoice, MainMenuChoice::None) << "6 was reset";
    EXPECT_EQ(h.session.recovery, Recovery::General);
}

// Text that is not a number is accepted here, unlike at the menu, and a function key needs no
// Enter. Only the comma is asked again, so that case brings a second, empty line.
INSTANTIATE_TEST_SUITE_P(Answers, HelpAnswer,
                         ::testing::Values(HelpAnswerCase{"Enter", typedLine("")},
                                           HelpAnswerCase{"Text", typedLine("take me back")},
                                           HelpAnswerCase{"F1", {Key::of(K::F1)}},
                                           HelpAnswerCase{"F2", {Key::of(K::F2)}},
                                           HelpAnswerCase{"CommaAskedAgain",
                                                          concat(typedLine("a,b"), typedLine(""))}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ClosingNotice, EndsTheProgramAtOnceAndStaysOnTheScreen) {
    ProgramHarness h;
    // The extra "x" is bait: a notice that waited for a key would take it, and the count of
    // pending keys below would drop to 0.
    h.keys.line("7").type("x");
    EXPECT_TRUE(h.run());
    EXPECT_EQ(h.exitStatus, 0);
    EXPECT_EQ(h.keys.pending(), 1u) << "no key is waited for";

    const std::vector<std::string> rows = h.rows();
    // The list from rows() is indexed from 0, so these are screen rows 1 to 4.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(rows[r], ProgramHarness::full("")) << "four empty lines first";
    }
    std::vector<int> textRows;
    for (int r = 0; r < ScreenModel::Rows; ++r) {
        if (rows[r] != ProgramHarness::full("")) {
            textRows.push_back(r);
            // The first non-blank character is at index 5, so each line of text starts in column
            // 6. A line indented further gives npos and fails.
            EXPECT_EQ(rows[r].substr(0, 6).find_first_not_of(' '), 5u) << rows[r];
        }
    }
    // The wording is left open and only the number of lines is bounded. This has to be an ASSERT,
    // because the indexing below reaches back four entries.
    ASSERT_GE(textRows.size(), 9u);
    EXPECT_LE(textRows.size(), 15u);
    // The row numbers were collected in rising order, so a last one exactly two further on means
    // that all three are adjacent. With the last three at 20, 21 and 22, the line before them must
    // be at 17, which leaves 18 and 19 empty.
    const int lastThree = textRows[textRows.size() - 3];
    EXPECT_EQ(textRows.back(), lastThree + 2) << "the last three lines together";
    EXPECT_EQ(textRows[textRows.size() - 4], lastThree - 3) << "after two empty lines";
}

TEST(GeneralError, SaysTheFiguresAreIllogicalAndWaitsForAKey) {
    ProgramHarness h;
    EXPECT_FALSE(h.run(Step::GeneralError)); // the script ends at the key wait
    const std::map<int, std::string> texts = {
        {12,
         blanks(4) + " You have either made a mistake in entering your figures, or your figures"},
        {13, blanks(6) + " are entered correctly,  but they are, as Drellan would say, illogical."},
        {15, blanks(24) + "   Hit any key to restart RESPONDA"},
    };
    // All rows are compared, so anything left over from another page, or a prompt, would fail
    // here.
    for (int r = 1; r <= ScreenModel::Rows; ++r) {
        const auto text = texts.find(r);
        EXPECT_EQ(h.row(r), ProgramHarness::full(text != texts.end() ? text->second : ""))
            << "row " << r;
    }
}

class GeneralErrorKey : public ::testing::TestWithParam<Key> {};

TEST_P(GeneralErrorKey, LeadsToTheMainMenuResettingFiguresKeepingDefaults) {
    ProgramHarness h;
    EXPECT_FALSE(h.run()); // start-up loads the defaults and stops at the menu
    // A copy, not a reference, so it still holds the start-up values after the second run.
    const BusinessDefaults loaded = h.session.defaults;
    // If the defaults were 0 to begin with, a reset that wrongly cleared them would pass the
    // comparisons at the end.
    ASSERT_NE(loaded.averageOrder.value(), 0.0f);
    // References into the session, so the checks after the second run see what the reset did to
    // it.
    OfferEntry& analysisEntry = h.session.entry;
    AnalysisResults& analysisResults = h.session.results;
    analysisEntry.quantityMailed = 100000;
    analysisEntry.sellingPrice = 29.95f;
    analysisResults.responsePct = 2;
    // This and the recovery below are set to values other than those the reset leaves, so finding
    // None and General afterwards proves that they were written.
    h.session.screen.menuChoice = MainMenuChoice::QuickCheck;
    h.session.recovery = Recovery::Report;

    h.keys.key(GetParam());
    // The second run goes on with the same session and has just one key. The error page must use
    // it up, and the script then ends at the menu prompt.
    EXPECT_FALSE(h.run(Step::GeneralError));
    EXPECT_EQ(h.keys.pending(), 0u);
    expectMenuAbove(h);
    EXPECT_EQ(h.row(21), ProgramHarness::full("> ")) << "the key reaches no answer";
    EXPECT_EQ(analysisEntry.quantityMailed.value(), 0.0f);
    EXPECT_EQ(analysisEntry.sellingPrice.value(), 0.0f);
    EXPECT_EQ(analysisResults.responsePct.value(), 0.0f);
    EXPECT_EQ(h.session.screen.menuChoice, MainMenuChoice::None);
    EXPECT_EQ(h.session.recovery, Recovery::General);
    const BusinessDefaults& kept = h.session.defaults;
    EXPECT_EQ(kept.averageOrder.value(), loaded.averageOrder.value());
    EXPECT_EQ(kept.profitMarginShare.value(), loaded.profitMarginShare.value());
    EXPECT_EQ(kept.unpaidShare.value(), loaded.unpaidShare.value());
    EXPECT_EQ(kept.cardPremiumShare.value(), loaded.cardPremiumShare.value());
}

// GoogleTest needs a different name for each parameter. The four keys below give four names, but a
// second character key would be "Letter" again, and F2 would share "Other", so adding either needs
// a new case here.
std::string keyName(const ::testing::TestParamInfo<Key>& key) {
    switch (key.param.kind) {
    case K::Character:
        return "Letter";
    case K::Enter:
        return "Enter";
    case K::F1:
        return "F1";
    default:
        return "Other";
    }
}

INSTANTIATE_TEST_SUITE_P(AnyKey, GeneralErrorKey,
                         ::testing::Values(Key::character('q'), Key::of(K::Enter), Key::of(K::F1),
                                           Key::of(K::Other)),
                         keyName);

} // namespace
} // namespace responda::testing
