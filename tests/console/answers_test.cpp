/*
 * Feeds scripted key presses to askNumber and askText through a console harness, then compares
 * both the value returned and the rows left on the screen. A refused line stays visible, the
 * refusal text follows it and the prompt is printed again, so the row checks count down from the
 * prompt. Keys are queued before the call that reads them, refused lines first and an acceptable
 * one last. The conversion answerValue and the test isYes take their text directly, with no
 * console.
 */
#include "console/answers.hpp"
#include "support/case_name.hpp"
#include "support/console_harness.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace responda::testing {
namespace {

constexpr int QuestionRow = 5;
constexpr int PromptRow = QuestionRow + 1;

// A question on row 5 and the prompt below it, as most screens ask.
void askOnRow5(ConsoleHarness& h) {
    h.console.clear();
    h.console.locate(QuestionRow, 1);
    h.console.printLine("  How many pieces did you mail? ");
}

// The rows from the prompt down, padded to full rows.
std::vector<std::string> rowsFromPrompt(const ConsoleHarness& h, int count) {
    std::vector<std::string> rows;
    for (int r = PromptRow; r < PromptRow + count; ++r) {
        rows.push_back(h.row(r));
    }
    return rows;
}

std::vector<std::string> fullRows(std::initializer_list<std::string> texts) {
    std::vector<std::string> rows;
    for (const std::string& text : texts) {
        rows.push_back(ConsoleHarness::full(text));
    }
    return rows;
}

// The typed text doubles as the expected echo after the prompt.
struct RefusalCase {
    std::string typed;
    std::string reason; // the line before "Redo from start"; empty when there is none
};

class AskNumberRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AskNumberRefusal, ShowsItBelowTheAnswerAndAsksAgain) {
    const RefusalCase& c = GetParam();
    ConsoleHarness h;
    // Needed for the "*" case: F1 types its text only once the soft keys are assigned.
    h.console.assignSoftKeys();
    askOnRow5(h);
    // F1 supplies both the "*" and the Enter, so no line is queued for this case.
    if (c.typed == "*") {
        h.keys.press(Key::Kind::F1);
    } else {
        h.keys.line(c.typed);
    }
    h.keys.line("7");
    EXPECT_EQ(askNumber(h.console, "> ").value(), 7.0f);

    EXPECT_EQ(h.row(QuestionRow), ConsoleHarness::full("  How many pieces did you mail? "));
    // Without a reason the echo is on row 6, a blank on 7, the refusal on 8 and the new prompt on
    // 9. A reason pushes the last two down by one row.
    if (c.reason.empty()) {
        EXPECT_EQ(rowsFromPrompt(h, 5),
                  fullRows({"> " + c.typed, "", "Redo from start", "> 7", ""}));
    } else {
        EXPECT_EQ(rowsFromPrompt(h, 6),
                  fullRows({"> " + c.typed, "", c.reason, "Redo from start", "> 7", ""}));
    }
    EXPECT_EQ(h.screen.column(), 1) << "the accepted answer ends its line";
}

INSTANTIATE_TEST_SUITE_P(Answers, AskNumberRefusal,
                         ::testing::Values(RefusalCase{"abc", ""}, RefusalCase{"1,000", ""},
                                           RefusalCase{"$5", ""}, RefusalCase{"*", ""},
                                           RefusalCase{"12.5%", "Type mismatch"},
                                           RefusalCase{"1E40", "Overflow"}),
                         [](const auto& testCase) {
                             return "Typed" + caseName(testCase.param.typed);
                         });

TEST(AskNumber, RepeatedRefusalsScrollTheQuestionUpWithoutRedrawingIt) {
    ConsoleHarness h;
    h.console.clear();
    h.console.locate(20, 1);
    h.console.printLine("Question");
    // The first prompt is on row 21 and the second on row 24. From there, ending "> y", the blank
    // line, the refusal and "> 3" scrolls once each, which takes the question from row 20 to 16.
    h.keys.line("x").line("y").line("3");
    EXPECT_EQ(askNumber(h.console, "> ").value(), 3.0f);
    // Every line ended on row 24 moves the page up by one row: four times here.
    std::vector<std::string> page;
    for (int r = 16; r <= 25; ++r) {
        page.push_back(h.row(r));
    }
    EXPECT_EQ(page, fullRows({"Question", "> x", "", "Redo from start", "> y", "",
                              "Redo from start", "> 3", "", ""}));
}

TEST(AskText, RefusesALineWithACommaAndAcceptsAQuotedOne) {
    ConsoleHarness h;
    askOnRow5(h);
    // The quotes stay in the echoed row but are not part of the answer, and they let the comma
    // through.
    h.keys.line("1,000").line("\"a, b\"");
    EXPECT_EQ(askText(h.console, "> "), "a, b");
    EXPECT_EQ(rowsFromPrompt(h, 5), fullRows({"> 1,000", "", "Redo from start", "> \"a, b\"", ""}));
}

TEST(AskText, SoftKeysGiveExactlyTheirAnswers) {
    ConsoleHarness h;
    h.console.assignSoftKeys();
    // One queued answer serves each call below, in order. The third shows that blanks around a
    // typed "*" do not matter.
    h.keys.press(Key::Kind::F1).press(Key::Kind::F2).line(" * ");
    EXPECT_EQ(askText(h.console, "> "), BACK_ANSWER);
    EXPECT_EQ(askText(h.console, " > "), RESTORE_ANSWER);
    EXPECT_EQ(askText(h.console, "> "), BACK_ANSWER);
}

TEST(AnswerValue, RaisesTheFailureOfAMisplacedTypeMarkOrOverflow) {
    struct Case {
        const char* text;
        CalculationFailure::Kind kind;
    };
    for (const Case& c : {Case{"12.5%", CalculationFailure::Kind::TypeMismatch},
                          Case{"1E40", CalculationFailure::Kind::Overflow},
                          Case{"-1E40", CalculationFailure::Kind::Overflow}}) {
        SCOPED_TRACE(c.text);
        try {
            (void)answerValue(c.text);
            // Reached only when nothing was thrown; being non-fatal, it lets the remaining cases
            // run.
            ADD_FAILURE() << "no failure raised";
        } catch (const CalculationFailure& failure) {
            EXPECT_EQ(failure.kind(), c.kind);
        }
    }
}

TEST(AnswerValue, TakesTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        float value;
    };
    // A percent mark after the whole number 12 is accepted, unlike the one after 12.5 above. Text
    // with no number at its start gives 0 here, although askNumber refuses "$5" and "*". The
    // largest float still converts without an overflow.
    for (const Case& c :
         {Case{"12%", 12.0f}, Case{"12abc", 12.0f}, Case{"$5", 0.0f}, Case{"*", 0.0f},
          Case{"", 0.0f}, Case{"0.1", 0.1f}, Case{"3.4028235E38", FLT_MAX}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(answerValue(c.text).value(), c.value);
    }
}

// The match is on the whole text, one character long, so neither "yes" nor a Y after a blank
// counts.
TEST(IsYes, OnlyAnUpperOrLowerYMeansYes) {
    for (const char* yes : {"Y", "y"}) {
        EXPECT_TRUE(isYes(yes)) << yes;
    }
    for (const char* no : {"N", "n", "yes", "YY", "", "*", " Y"}) {
        EXPECT_FALSE(isYes(no)) << no;
    }
}

} // namespace
} // namespace responda::testing
