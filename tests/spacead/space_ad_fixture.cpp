/*
 * Prepares a program run on known defaults and feeds it scripted answers. The constructor stores
 * the defaults file before anything runs, runAd starts from the main menu, and answer resumes a
 * run that has stopped.
 */
#include "space_ad_fixture.hpp"

#include "defaults/defaults_file.hpp"
#include "defaults/defaults_layout.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

namespace responda::testing {

const std::vector<std::string> ordersQuestionRows = {
    "  Enter number of orders received -OR- press F2 for last calculated response.",
    "                For options menu, just press enter <cr>.",
    "> ",
};

std::vector<std::string> withOrdersQuestion(std::vector<std::string> rows) {
    // Pads short results to 21 rows so that the question lands on row 22; rows beyond 21 would be
    // cut off.
    rows.resize(21);
    rows.insert(rows.end(), ordersQuestionRows.begin(), ordersQuestionRows.end());
    return rows;
}

std::vector<std::uint8_t> spaceAdDefaultsFile() {
    std::vector<std::uint8_t> bytes = builtInDefaultsFile();
    putFloat(bytes, 1, 40.0f);
    putFloat(bytes, 8, 30.0f);
    putFloat(bytes, 77, 0.0f);
    return bytes;
}

SpaceAdHarness::SpaceAdHarness() {
    files.contents[DefaultsFileName] = spaceAdDefaultsFile();
}

void SpaceAdHarness::runAd(std::initializer_list<std::string_view> answers) {
    keys.line("3");
    queueAnswers(keys, answers);
    // False means that the run ended for want of keys, not because the program finished.
    EXPECT_FALSE(run());
}

void SpaceAdHarness::answer(Step waiting, std::initializer_list<std::string_view> answers) {
    queueAnswers(keys, answers);
    EXPECT_FALSE(run(waiting));
}

void SpaceAdHarness::expectRows(int firstRow, const std::vector<std::string>& expected) const {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    testing::expectRows(*this, firstRow, expected);
}

void SpaceAdHarness::expectScreen(const std::vector<std::string>& expected) const {
    testing::expectScreen(*this, expected);
}

} // namespace responda::testing
