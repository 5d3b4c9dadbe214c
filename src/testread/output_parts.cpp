#include "testread/output_parts.hpp"

#include "testread/test_text.hpp"

#include <algorithm>
#include <cstdio>

namespace responda {

namespace {

constexpr std::size_t ValueColumn = 24;

std::string quotedJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

FigureLines& FigureLines::line(std::string_view name, const std::string& value) {
    std::string text = "  " + std::string(name);
    text.resize(std::max(ValueColumn, text.size() + 1), ' ');
    text_ += text + value + "\n";
    return *this;
}

JsonObject& JsonObject::number(std::string_view key, std::string decimal) {
    members_.push_back({std::string(key), std::move(decimal)});
    return *this;
}

JsonObject& JsonObject::text(std::string_view key, std::string_view value) {
    return number(key, quotedJson(value));
}

JsonObject& JsonObject::null(std::string_view key) {
    return number(key, "null");
}

JsonObject& JsonObject::numbers(std::string_view key, const std::vector<std::string>& decimals) {
    std::string list = "[";
    for (const std::string& decimal : decimals) {
        list += (list.size() > 1 ? ", " : "") + decimal;
    }
    return number(key, list + "]");
}

JsonObject& JsonObject::object(std::string_view key, const JsonObject& value) {
    members_.push_back({std::string(key), {}, objects_.size()});
    objects_.push_back(value);
    return *this;
}

JsonObject& JsonObject::breakeven(const Breakeven& breakeven) {
    text("breakeven_state", breakevenState(breakeven.outcome));
    const std::string response = breakevenPlain(breakeven);
    return response.empty() ? null("breakeven_response_pct")
                            : number("breakeven_response_pct", response);
}

std::string JsonObject::str(int level) const {
    const std::string inner(2 * static_cast<std::size_t>(level + 1), ' ');
    std::string text = "{";
    for (std::size_t at = 0; at < members_.size(); ++at) {
        const Member& member = members_[at];
        text += (at > 0 ? ",\n" : "\n") + inner + quotedJson(member.key) + ": " +
                (member.written.empty() ? objects_[member.object].str(level + 1) : member.written);
    }
    text += "\n" + std::string(2 * static_cast<std::size_t>(level), ' ') + "}";
    return level == 0 ? text + "\n" : text;
}

std::string csvRecord(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string names, values;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        const std::string comma = at > 0 ? "," : "";
        names += comma + fields[at].first;
        values += comma + fields[at].second;
    }
    return names + "\n" + values + "\n";
}

std::string_view breakevenState(BreakevenCase outcome) {
    switch (outcome) {
    case BreakevenCase::Reached:
        return "reached";
    case BreakevenCase::PriceNotAboveFulfillment:
        return "never";
    case BreakevenCase::Impossible:
        return "impossible";
    case BreakevenCase::BeyondReach:
        return "no hope";
    case BreakevenCase::Failed: // the solve throws instead
        break;
    }
    return {};
}

std::string_view noBreakevenReason(BreakevenCase outcome) {
    switch (outcome) {
    case BreakevenCase::PriceNotAboveFulfillment:
        return "with the selling price not above the fulfillment cost, the mailing never "
               "breaks even";
    case BreakevenCase::Impossible:
        return "the unpaid and returned orders cost more than the paid orders bring, so the "
               "mailing never breaks even";
    case BreakevenCase::BeyondReach:
        return "the breakeven lies beyond 1,800 percent, so there is no realistic hope of "
               "breaking even";
    case BreakevenCase::Reached:
    case BreakevenCase::Failed: // the solve throws instead
        break;
    }
    return {};
}

std::string breakevenPlain(const Breakeven& breakeven) {
    return breakeven.outcome == BreakevenCase::Reached ? fourDecimals(breakeven.responsePct.value())
                                                       : std::string();
}

std::string breakevenForPeople(const Breakeven& breakeven) {
    return breakeven.outcome == BreakevenCase::Reached
               ? breakevenPlain(breakeven) + " percent"
               : "none: " + std::string(noBreakevenReason(breakeven.outcome));
}

} // namespace responda
