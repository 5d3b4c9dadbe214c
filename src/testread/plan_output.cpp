/*
 * Renders a finished plan as text, CSV or JSON, as the request asks. The functions here word and
 * format what planTest has worked out; only the verdict rounds further, to whole orders. Percents
 * of the request are printed from their text, while orders, cost and profit pass through the same
 * formatters for CSV and JSON, so both carry the same figures.
 */
#include "offer_cli/offer_assumptions.hpp"
#include "testread/output_parts.hpp"
#include "testread/test_output.hpp"
#include "testread/test_text.hpp"

namespace responda {

namespace {

// Gives the rest of a sentence that forPeople opens with "A test" and closes with a colon.
// Precision names no power because its piece count is worked out without one.
std::string goalWords(const PlanRequest& plan, const Breakeven& breakeven) {
    const std::string confidence = plan.confidence.text + " percent confidence";
    const std::string power = plan.power.text + " percent power";
    switch (plan.goal) {
    case PlanGoal::Precision:
        return "to read the response within " + plan.margin.text +
               " points either way (two-sided, " + confidence + ")";
    case PlanGoal::Versus:
        return "to tell " + plan.expected.text + " percent from another cell's " + plan.other.text +
               " percent (two-sided, " + confidence + ", " + power + ")";
    case PlanGoal::BeatBreakeven:
        break;
    }
    // breakevenForPeople brings its own "percent", so none is added here. Its "none" wording does
    // not come up, as planTest refuses this goal when the breakeven is not reached.
    return "to show the response above the breakeven of " + breakevenForPeople(breakeven) +
           " (one-sided, " + confidence + ", " + power + ")";
}

std::string verdict(const PlanRequest& plan, const PlanFigures& f) {
    const std::string cells = plan.goal == PlanGoal::Versus ? " in each cell" : "";
    // Adding 0.5 before the cast rounds to the nearest whole order: 24.7 becomes 25.2 and prints
    // as 25, 24.4 becomes 24.9 and prints as 24.
    return "Test " + grouped(f.pieces) + " pieces" + cells + ": at the expected " +
           plan.expected.text + " percent they bring about " +
           grouped(static_cast<std::uint64_t>(f.expectedOrders + 0.5)) + " orders, cost " +
           dollars(f.testCost) + " in the mail and make " + profitInWords(f.expectedProfit) + ".";
}

std::string ordersPlain(double orders) {
    // Goes through a float to share the money formatter, which leaves about seven significant
    // digits; above 16,777,216 not every whole number of orders can be held.
    return centsPlain(Figure(static_cast<float>(orders)));
}

std::string forPeople(const TestRequest& request, const TestOffer& offer, const PlanFigures& f,
                      const Assumptions& assumptions) {
    const PlanRequest& plan = request.plan;
    const bool perCell = plan.goal == PlanGoal::Versus;
    FigureLines lines;
    lines.line("Breakeven response", breakevenForPeople(offer.breakeven));
    lines.line("Expected response", plan.expected.text + " percent");
    // Only this label changes with the goal, but in a versus plan the orders, cost and profit
    // below are for one cell too.
    lines.line(perCell ? "Pieces per cell" : "Pieces to test", grouped(f.pieces));
    lines.line("Expected orders", ordersPlain(f.expectedOrders));
    lines.line("Cost in the mail", dollars(f.testCost));
    lines.line("Expected profit", dollars(f.expectedProfit));
    return assumptions.lines + "\n" +
           wrapText("A test " + goalWords(plan, offer.breakeven) + ":", assumptions.width) +
           lines.str() + "\n" + wrapText(verdict(plan, f), assumptions.width);
}

std::string_view goalName(PlanGoal goal) {
    switch (goal) {
    case PlanGoal::Precision:
        return "precision";
    case PlanGoal::Versus:
        return "versus";
    case PlanGoal::BeatBreakeven:
        break;
    }
    return "beat breakeven";
}

// The columns are the same for every goal, so the goal field alone tells that the pieces of a
// versus plan are per cell. Values use the plain formatters because csvRecord neither quotes nor
// escapes.
std::string asCsv(const TestRequest& request, const TestOffer& offer, const PlanFigures& f) {
    return csvRecord({
        {"goal", std::string(goalName(request.plan.goal))},
        {"breakeven_state", std::string(breakevenStateName(offer.breakeven.outcome))},
        {"breakeven_response_pct", breakevenPlain(offer.breakeven)},
        {"pieces", std::to_string(f.pieces)},
        {"expected_orders", ordersPlain(f.expectedOrders)},
        {"test_cost", centsPlain(f.testCost)},
        {"expected_profit", centsPlain(f.expectedProfit)},
    });
}

std::string asJson(const TestRequest& request, const TestOffer& offer, const PlanFigures& f) {
    const PlanRequest& plan = request.plan;
    JsonDocument json = JsonDocument::object();
    json["goal"] = goalName(plan.goal);
    json["expected_response_pct"] = jsonNumber(plan.expected.text);
    // Only the member that belongs to the goal is written: a plan to beat the breakeven has
    // neither precision_points nor versus_response_pct.
    if (plan.goal == PlanGoal::Precision) {
        json["precision_points"] = jsonNumber(plan.margin.text);
    } else if (plan.goal == PlanGoal::Versus) {
        json["versus_response_pct"] = jsonNumber(plan.other.text);
    }
    json["confidence_pct"] = jsonNumber(plan.confidence.text);
    if (plan.goal != PlanGoal::Precision) {
        json["power_pct"] = jsonNumber(plan.power.text);
    }
    addBreakeven(json, offer.breakeven);
    json["pieces"] = f.pieces;
    json["expected_orders"] = jsonNumber(ordersPlain(f.expectedOrders));
    json["test_cost"] = jsonNumber(centsPlain(f.testCost));
    json["expected_profit"] = jsonNumber(centsPlain(f.expectedProfit));
    json["offer"] = offerJson(offer);
    return dumped(json);
}

} // namespace

std::string renderPlan(const TestRequest& request, const TestOffer& offer,
                       const PlanFigures& figures, const Assumptions& assumptions) {
    // Text leaves the switch for the return below it, and is the one form that prints the
    // assumptions.
    switch (request.output) {
    case TestOutput::Csv:
        return asCsv(request, offer, figures);
    case TestOutput::Json:
        return asJson(request, offer, figures);
    case TestOutput::Text:
        break;
    }
    return forPeople(request, offer, figures, assumptions);
}

} // namespace responda
