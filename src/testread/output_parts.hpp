#pragma once

// The pieces every output of responda-test is made of: the figure lines for people,
// JSON, a CSV record, and the words for an offer's breakeven.

#include "offer_cli/breakeven_state.hpp"
#include "testread/test_offer.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace responda {

// Lines of a name and its figure, the figures lined up in one column.
class FigureLines {
  public:
    FigureLines& line(std::string_view name, const std::string& value);
    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

// JSON documents keep their members in the order written.
using JsonDocument = nlohmann::ordered_json;

// A plain decimal ("17003.21", "95") as a JSON number; whole numbers stay integers.
JsonDocument jsonNumber(const std::string& decimal);
// "breakeven_state" and "breakeven_response_pct" (null without a breakeven).
void addBreakeven(JsonDocument& json, const Breakeven& breakeven);
// The offer as it was worked out: its cost, price, any fulfillment cost held, and each
// of the eleven defaults with where it came from.
JsonDocument offerJson(const TestOffer& offer);
// The document, indented by two blanks, ending in a line feed.
std::string dumped(const JsonDocument& json);

// A header row and one row of values, each field as it is (none holds a comma).
std::string csvRecord(const std::vector<std::pair<std::string, std::string>>& fields);

// The breakeven response to four decimals; empty without a breakeven.
std::string breakevenPlain(const Breakeven& breakeven);
// "1.4514 percent", or "none: " and the reason.
std::string breakevenForPeople(const Breakeven& breakeven);
// Why an offer has no breakeven, as a clause: "with the selling price not above ...".
std::string_view noBreakevenReason(BreakevenCase outcome);

} // namespace responda
