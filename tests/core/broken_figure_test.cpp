// The check the random sessions and the fuzz targets rely on to see a figure gone
// wrong: a fault here would leave them blind.

#include "support/broken_figure.hpp"

#include <gtest/gtest.h>

namespace responda::testing {
namespace {

struct Shown {
    const char* text;
    bool broken;
};

TEST(BrokenFigure, IsNanOrInfAsAWordOfItsOwnInAnyCase) {
    const Shown cases[] = {
        {"nan", true},     {" Profit: $-inf ", true},
        {"INF", true},     {"R.O.I.: NaN%", true},
        {"1.5iNf", true},  {"information", false},
        {"banana", false}, {"Finance", false},
        {"in f", false},   {"na", false},
        {"", false},
    };
    for (const Shown& shown : cases) {
        EXPECT_EQ(showsBrokenFigure(shown.text), shown.broken) << '"' << shown.text << '"';
    }
}

} // namespace
} // namespace responda::testing
