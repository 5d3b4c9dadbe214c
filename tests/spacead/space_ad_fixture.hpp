#pragma once

// A space ad driven from the main menu on defaults chosen for round figures.

#include "support/program_harness.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace responda::testing {

// The built-in defaults, but a profit margin of 40 percent, fulfillment at 30 percent
// of the price and no credit-card sales.
std::vector<std::uint8_t> spaceAdDefaultsFile();

class SpaceAdHarness : public ProgramHarness {
  public:
    SpaceAdHarness();
    // Main-menu choice 3, then the answers in order ("F1" and "F2" stand for the keys);
    // runs until the script runs out.
    void runAd(std::initializer_list<std::string_view> answers);
    // After a run that stopped waiting at `waiting`: the answers, run on from there.
    void answer(Step waiting, std::initializer_list<std::string_view> answers);
    void expectRows(int firstRow, const std::vector<std::string>& expected) const;
    // All 25 rows; those not given are expected blank.
    void expectScreen(const std::vector<std::string>& expected) const;
};

// The orders question, as it stands on rows 22 to 24 under every results screen.
extern const std::vector<std::string> ordersQuestionRows;
// A results screen: its rows from the top, blank down to row 21, then the orders question.
std::vector<std::string> withOrdersQuestion(std::vector<std::string> rows);

} // namespace responda::testing
