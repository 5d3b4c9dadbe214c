/*
 * Feeds the space ad dialogue figures at the edge of what its arithmetic can take, and text where
 * a number belongs. The table test queues a whole dialogue, runs it once and scans the screen for
 * nan or inf, then expects either the orders question or the general error screen. After the error
 * screen a second run takes one key and must land on the main menu with the figures back at zero.
 */
#include "space_ad_fixture.hpp"

#include "defaults/defaults_file.hpp"
#include "defaults/defaults_layout.hpp"
#include "support/screen_rows.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

const std::string ErrorLine =
    "     You have either made a mistake in entering your figures, or your figures";

// The search is by substring and respects case, so a screen word such as "information" would fail
// it too.
bool showsNoInvalidNumber(const ProgramHarness& h) {
    for (const std::string& text : h.rows()) {
        for (const char* invalid : {"nan", "NAN", "inf", "INF"}) {
            if (text.find(invalid) != std::string::npos) {
                return false;
            }
        }
    }
    return true;
}

enum class Outcome { Figures, GeneralError };

struct BadInput {
    const char* name;
    std::vector<std::string_view> answers;
    Outcome outcome;
    bool zeroProfitMargin = false;
};

TEST(SpaceAdBadInput, EndsInFiguresOrTheGeneralErrorScreen) {
    const BadInput cases[] = {
        {"rates adding up to 100", {"1250", "50", "", "7", "50", "50"}, Outcome::GeneralError},
        {"reorders with no paid orders", {"1250", "50", "", "4", "0"}, Outcome::GeneralError},
        {"an uncovered loss with no profit margin",
         {"16000", "50", "400", "", "4", "3000"},
         Outcome::GeneralError,
         true},
        {"a cost of space of 1e30", {"1e30", "50", "100"}, Outcome::Figures},
        {"a cost of space of 0", {"0", "50", "10"}, Outcome::Figures},
        {"a price of 0 through option 2", {"1250", "50", "", "2", "0", "Y"}, Outcome::Figures},
        {"0.4 orders", {"1250", "50", "0.4"}, Outcome::Figures},
        {"1e12 orders", {"1250", "50", "1e12"}, Outcome::Figures},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        SpaceAdHarness h;
        if (c.zeroProfitMargin) {
            // With a margin of 0, no amount of reorder sales can cover the $2,000 this ad loses.
            // The file has to be changed ahead of run() for the dialogue to work with it.
            putFloat(h.files.contents[DefaultsFileName], 1, 0.0f);
        }
        h.keys.line("3");
        queueAnswers(h.keys, c.answers);
        EXPECT_FALSE(h.run());
        EXPECT_TRUE(showsNoInvalidNumber(h));
        if (c.outcome == Outcome::Figures) {
            h.expectRows(22, ordersQuestionRows);
            continue;
        }
        EXPECT_EQ(h.row(12), ProgramHarness::full(ErrorLine));
        // A key, and the main menu is back with the figures reset.
        h.keys.line("");
        EXPECT_FALSE(h.run(Step::GeneralError));
        EXPECT_EQ(h.row(3), ProgramHarness::full(MenuTitle));
        // Entering a cost of space sets this to 100,000, so 0 shows that the reset took place.
        EXPECT_EQ(h.session.entry.quantityMailed.value(), 0.0f);
    }
}

TEST(SpaceAdBadInput, TextAtANumberQuestionIsRefused) {
    SpaceAdHarness h;
    h.runAd({"1250", "50", "", "3", "lots"});
    h.expectRows(22, {"", "Redo from start", "> "});
}

} // namespace
} // namespace responda::testing
