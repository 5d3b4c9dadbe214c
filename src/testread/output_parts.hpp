#pragma once

// The pieces every output of responda-test is made of: the figure lines for people,
// a JSON object, a CSV record, and the words for an offer's breakeven.

#include "engine/offer.hpp"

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

// A JSON object written member by member, in the order given.
class JsonObject {
  public:
    // A number already written as a plain decimal ("17003.21").
    JsonObject& number(std::string_view key, std::string decimal);
    JsonObject& text(std::string_view key, std::string_view value);
    JsonObject& null(std::string_view key);
    JsonObject& numbers(std::string_view key, const std::vector<std::string>& decimals);
    JsonObject& object(std::string_view key, const JsonObject& value);
    // "breakeven_state" and "breakeven_response_pct" (null without a breakeven).
    JsonObject& breakeven(const Breakeven& breakeven);
    // Indented by two blanks a level, ending in a line feed at the top level.
    std::string str(int level = 0) const;

  private:
    struct Member {
        std::string key;
        std::string written; // the value as written, or empty for a nested object
        std::size_t object = 0;
    };
    std::vector<Member> members_;
    std::vector<JsonObject> objects_;
};

// A header row and one row of values, each field as it is (none holds a comma).
std::string csvRecord(const std::vector<std::pair<std::string, std::string>>& fields);

// "reached", "never", "impossible" or "no hope", as the grid's output words them.
std::string_view breakevenState(BreakevenCase outcome);
// The breakeven response to four decimals; empty without a breakeven.
std::string breakevenPlain(const Breakeven& breakeven);
// "1.4514 percent", or "none: " and the reason.
std::string breakevenForPeople(const Breakeven& breakeven);
// Why an offer has no breakeven, as a clause: "with the selling price not above ...".
std::string_view noBreakevenReason(BreakevenCase outcome);

} // namespace responda
