/*
 * Turns figures into the text, JSON and CSV pieces that the plan and read outputs are put together
 * from. Floats bound for JSON pass through decimal text first, so the document carries the digits
 * of that text. The breakeven's wording rests on breakevenPlain, whose empty string stands for no
 * breakeven: JSON turns it into null, CSV prints an empty field, and the text output gives the
 * reason instead.
 */
#include "testread/output_parts.hpp"

#include "testread/test_text.hpp"

#include "offer_cli/offer_assumptions.hpp"

#include <algorithm>
#include <charconv>

namespace responda {

namespace {

constexpr std::size_t ValueColumn = 24;

// The shortest decimal that reads back as the same float.
std::string shortest(float value) {
    char text[64];
    // to_chars writes no terminating null, so the string is cut at the returned end. Without this
    // route a float of 0.1 would reach JSON widened to 0.10000000149011612.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

} // namespace

FigureLines& FigureLines::line(std::string_view name, const std::string& value) {
    std::string text = "  " + std::string(name);
    // A name of 18 letters makes 20 characters with its indent and is padded to 24; one of 30
    // makes 32 and is padded to 33, so a long name still keeps one blank before its value.
    text.resize(std::max(ValueColumn, text.size() + 1), ' ');
    text_ += text + value + "\n";
    return *this;
}

JsonDocument jsonNumber(const std::string& decimal) {
    // Fifteen characters at most keep stoll well inside its range; longer texts and those with a
    // point go to stod. Both throw on empty text, so that case must be caught before the call, as
    // addBreakeven does.
    if (decimal.find('.') == std::string::npos && decimal.size() < 16) {
        return std::stoll(decimal);
    }
    return std::stod(decimal);
}

void addBreakeven(JsonDocument& json, const Breakeven& breakeven) {
    json["breakeven_state"] = breakevenStateName(breakeven.outcome);
    const std::string response = breakevenPlain(breakeven);
    json["breakeven_response_pct"] = response.empty() ? JsonDocument() : jsonNumber(response);
}

JsonDocument offerJson(const TestOffer& offer) {
    JsonDocument json = JsonDocument::object();
    json["cpm"] = jsonNumber(shortest(offer.costPerThousand));
    json["price"] = jsonNumber(shortest(offer.sellingPrice));
    const std::optional<float>& held = offer.reading.heldFulfillmentCost;
    json["held_fulfillment"] = held ? jsonNumber(shortest(*held)) : JsonDocument();
    JsonDocument defaults = JsonDocument::object();
    for (const DefaultInUse& used : defaultsInUse(offer.defaults)) {
        defaults[used.name] = {{"value", jsonNumber(shortest(used.value))},
                               {"source", used.source}};
    }
    json["defaults"] = defaults;
    return json;
}

std::string dumped(const JsonDocument& json) {
    return json.dump(2) + "\n";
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
