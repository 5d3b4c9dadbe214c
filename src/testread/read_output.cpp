/*
 * Renders the reading of a test as text, CSV or JSON, as the request asks. The text form lines up
 * the figures and closes with a verdict in one sentence; the other two carry the figures under
 * fixed names. Rollout figures are optional, and each form adds them only when the reading holds a
 * rollout. Each form also tells whether the offer has a breakeven, without which a probability of
 * 0 could be misread.
 */
#include "offer_cli/offer_assumptions.hpp"
#include "testread/output_parts.hpp"
#include "testread/test_output.hpp"
#include "testread/test_text.hpp"

namespace responda {

namespace {

std::string falloffWords(const ReadRequest& read) {
    // Tests the number and not the text, so "0" and "0.0" both read as no fall-off.
    return read.falloff.pct == 0.0 ? std::string("the test's (no fall-off)")
                                   : read.falloff.text + " percent below the test's";
}

std::string rangeInWords(const RolloutFigures& r) {
    // Testing the low end is enough, as the high end comes from the higher quantile and verdict
    // calls this only when a breakeven is reached. A range that starts below zero is called a
    // result instead of a profit, and profitInWords words each end by itself.
    if (r.profitLow.value() >= 0.0f) {
        return "its profit lies between " + dollars(r.profitLow) + " and " + dollars(r.profitHigh);
    }
    return "its result lies between " + profitInWords(r.profitLow) + " and " +
           profitInWords(r.profitHigh);
}

std::string verdict(const ReadRequest& read, const TestOffer& offer, const ReadFigures& f) {
    // Leaves early, so the sentence quotes neither a probability nor a profit range when there is
    // no breakeven; the figure lines in forPeople still show them.
    if (offer.breakeven.outcome != BreakevenCase::Reached) {
        return "The rollout cannot beat the breakeven: " +
               std::string(noBreakevenReason(offer.breakeven.outcome)) + ".";
    }
    std::string text = "The rollout beats the breakeven with probability " +
                       probabilityForPeople(f.probabilityAboveBreakeven);
    if (f.rollout) {
        text += "; at " + read.confidence.text + " percent confidence " + rangeInWords(*f.rollout);
    }
    return text + ".";
}

std::string forPeople(const TestRequest& request, const TestOffer& offer, const ReadFigures& f,
                      const Assumptions& assumptions) {
    const ReadRequest& read = request.read;
    FigureLines lines;
    lines.line("Test", grouped(read.orders) + " orders from " + grouped(read.mailed) +
                           " pieces: " + percentForPeople(f.observedPct) + " percent");
    lines.line(read.confidence.text + " percent interval",
               percentForPeople(f.intervalPct.low) + " to " + percentForPeople(f.intervalPct.high) +
                   " percent (Wilson)");
    lines.line("Breakeven response", breakevenForPeople(offer.breakeven));
    lines.line("Rollout's response", falloffWords(read));
    lines.line("Above the breakeven",
               "probability " + probabilityForPeople(f.probabilityAboveBreakeven));
    if (const auto& r = f.rollout) {
        lines.line("Rollout",
                   grouped(r->pieces) + " pieces (" + dollars(r->mediaCost) + " in the mail)");
        lines.line("Expected profit", dollars(r->expectedProfit) + " at " +
                                          percentForPeople(r->expectedResponsePct) + " percent");
        // At 90 the name is "Profit at 90 percent", 22 characters with the indent and so within
        // the value column of 24.
        lines.line("Profit at " + read.confidence.text + " percent",
                   dollars(r->profitLow) + " to " + dollars(r->profitHigh) + " (" +
                       percentForPeople(r->lowResponsePct) + " to " +
                       percentForPeople(r->highResponsePct) + " percent)");
        lines.line("Probability of a loss", probabilityForPeople(r->probabilityOfLoss));
    }
    return assumptions.lines + "\n" + lines.str() + "\n" +
           wrapText(verdict(read, offer, f), assumptions.width);
}

std::string asCsv(const TestOffer& offer, const ReadFigures& f) {
    std::vector<std::pair<std::string, std::string>> fields{
        {"observed_response_pct", fourDecimals(f.observedPct)},
        {"interval_low_pct", fourDecimals(f.intervalPct.low)},
        {"interval_high_pct", fourDecimals(f.intervalPct.high)},
        {"breakeven_state", std::string(breakevenStateName(offer.breakeven.outcome))},
        {"breakeven_response_pct", breakevenPlain(offer.breakeven)},
        {"probability_above_breakeven", fourDecimals(f.probabilityAboveBreakeven)},
    };
    // The record has six columns without a rollout and eleven with one. The rollout's come last,
    // so the first six keep their places either way.
    if (const auto& r = f.rollout) {
        fields.insert(fields.end(), {{"rollout_pieces", std::to_string(r->pieces)},
                                     {"expected_profit", centsPlain(r->expectedProfit)},
                                     {"profit_low", centsPlain(r->profitLow)},
                                     {"profit_high", centsPlain(r->profitHigh)},
                                     {"probability_of_loss", fourDecimals(r->probabilityOfLoss)}});
    }
    return csvRecord(fields);
}

std::string asJson(const TestRequest& request, const TestOffer& offer, const ReadFigures& f) {
    const ReadRequest& read = request.read;
    JsonDocument json = JsonDocument::object();
    json["mailed"] = read.mailed;
    json["orders"] = read.orders;
    json["confidence_pct"] = jsonNumber(read.confidence.text);
    json["falloff_pct"] = jsonNumber(read.falloff.text);
    // Rounded through text, so JSON gives the same four decimals as CSV and not all the digits of
    // the double.
    json["observed_response_pct"] = jsonNumber(fourDecimals(f.observedPct));
    // Two bare numbers in braces become a JSON array of low and high; the braces of the rollout
    // below hold pairs that start with a string, so they become an object.
    json["interval_pct"] = {jsonNumber(fourDecimals(f.intervalPct.low)),
                            jsonNumber(fourDecimals(f.intervalPct.high))};
    addBreakeven(json, offer.breakeven);
    json["probability_above_breakeven"] = jsonNumber(fourDecimals(f.probabilityAboveBreakeven));
    // Without a rollout the member is absent, unlike breakeven_response_pct, which addBreakeven
    // writes as null when there is no breakeven.
    if (const auto& r = f.rollout) {
        json["rollout"] = {{"pieces", r->pieces},
                           {"expected_profit", jsonNumber(centsPlain(r->expectedProfit))},
                           {"profit_low", jsonNumber(centsPlain(r->profitLow))},
                           {"profit_high", jsonNumber(centsPlain(r->profitHigh))},
                           {"probability_of_loss", jsonNumber(fourDecimals(r->probabilityOfLoss))}};
    }
    json["offer"] = offerJson(offer);
    return dumped(json);
}

} // namespace

std::string renderRead(const TestRequest& request, const TestOffer& offer,
                       const ReadFigures& figures, const Assumptions& assumptions) {
    // Only the text form takes the assumptions; JSON gets the offer's figures from offerJson
    // instead.
    switch (request.output) {
    case TestOutput::Csv:
        return asCsv(offer, figures);
    case TestOutput::Json:
        return asJson(request, offer, figures);
    case TestOutput::Text:
        break;
    }
    return forPeople(request, offer, figures, assumptions);
}

} // namespace responda
