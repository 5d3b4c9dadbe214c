// The three commands' answers as people, spreadsheets and programs read them.

#include "testread/test_command_line.hpp"
#include "testread/test_output.hpp"
#include "testread/test_text.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace responda {
namespace {

// The answer to a command line on the built-in averages, under a stand-in for the
// assumption lines.
std::string outputOf(std::vector<std::string> arguments, int width = 80) {
    // Added to every line, so the expected figures rest on the built-in averages; a caller
    // therefore must not pass the option itself.
    arguments.push_back("--builtin");
    const TestRequest request = readTestCommandLine(arguments).request;
    // Takes the same steps as a run of the program: the offer's options select the defaults, and
    // both feed the offer together with the two typed prices.
    const TestOffer offer = testOfferOf(request.offer, loadOfferDefaults(request.offer),
                                        request.costPerThousand.value, request.sellingPrice.value);
    return answerTo(request, offer, {"ASSUMPTIONS\n", width});
}

// The document without the offer it was worked out on, which has a test of its own.
std::string withoutTheOffer(const std::string& document) {
    // An ordered document keeps its keys in the order they were written, so the comparisons also
    // fix that order; the plain json type would sort them.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(document);
    EXPECT_TRUE(json.contains("offer"));
    json.erase("offer");
    // Writing it out again settles indentation and the closing newline, so the comparisons test
    // keys and values, not the original layout.
    return json.dump(2) + "\n";
}

TEST(TestOutput, ReadAsJsonHasTheKeysOfTheIssue) {
    // The interval agrees with the Wilson score interval for 100 of 5,000, which is not symmetric
    // about 2 percent: 1.6472 to 2.4265. Probabilities are rounded to four decimals, 0.999149 to
    // 0.9991 and its complement 0.000851 to 0.0009. Numbers keep their kind through parsing, so 95
    // and 2.0 differ here.
    EXPECT_EQ(withoutTheOffer(outputOf({"read", "--cpm", "450", "--price", "50", "--mailed", "5000",
                                        "--orders", "100", "--rollout", "200000", "--json"})),
              R"({
  "mailed": 5000,
  "orders": 100,
  "confidence_pct": 95,
  "falloff_pct": 0,
  "observed_response_pct": 2.0,
  "interval_pct": [
    1.6472,
    2.4265
  ],
  "breakeven_state": "reached",
  "breakeven_response_pct": 1.4514,
  "probability_above_breakeven": 0.9991,
  "rollout": {
    "pieces": 200000,
    "expected_profit": 35204.05,
    "profit_low": 12183.16,
    "profit_high": 60476.89,
    "probability_of_loss": 0.0009
  }
}
)");
}

TEST(TestOutput, PlanAsJsonAndCsv) {
    EXPECT_EQ(withoutTheOffer(
                  outputOf({"plan", "--cpm", "450", "--price", "50", "--expect", "2", "--json"})),
              R"({
  "goal": "beat breakeven",
  "expected_response_pct": 2,
  "confidence_pct": 95,
  "power_pct": 80,
  "breakeven_state": "reached",
  "breakeven_response_pct": 1.4514,
  "pieces": 3289,
  "expected_orders": 65.78,
  "test_cost": 1480.05,
  "expected_profit": 559.36
}
)");
    // The CSV keeps two decimals for money even when the last is zero: 25,226 pieces at $450 per
    // thousand are written 11351.70. JSON numbers would drop that zero.
    EXPECT_EQ(outputOf({"plan", "--cpm", "450", "--price", "50", "--expect", "1.5", "--precision",
                        "0.15", "--csv"}),
              "goal,breakeven_state,breakeven_response_pct,pieces,expected_orders,test_cost,"
              "expected_profit\n"
              "precision,reached,1.4514,25226,378.39,11351.70,379.72\n");
}

// A program reading the JSON knows what offer, and which defaults, it was worked on.
TEST(TestOutput, JsonStatesTheOfferItWasWorkedOutOn) {
    // The auto makes a copy of the offer; a reference would point into the parsed document, which
    // is gone at the end of this statement.
    const auto offer = nlohmann::json::parse(
        outputOf({"plan", "--cpm", "450", "--price", "49.95", "--expect", "2", "--json",
                  "--hold-fulfillment", "12.5", "--return-pct", "6"}))["offer"];
    EXPECT_EQ(offer["cpm"], 450);
    // Compared as a double: the nearest float to 49.95 is about 49.9500008, so a price merely
    // widened from float would fail here.
    EXPECT_EQ(offer["price"], 49.95);
    EXPECT_EQ(offer["held_fulfillment"], 12.5);
    EXPECT_EQ(offer["defaults"]["return_pct"]["value"], 6);
    // An option on the command line replaces one default and marks its source, while the untouched
    // defaults still say built-in.
    EXPECT_EQ(offer["defaults"]["return_pct"]["source"], "override");
    EXPECT_EQ(offer["defaults"]["unpaid_pct"]["value"], 2.5);
    EXPECT_EQ(offer["defaults"]["unpaid_pct"]["source"], "built-in");
    EXPECT_EQ(offer["defaults"].size(), 11u);
}

// Without a rollout the CSV has no rollout fields; a loss has a minus sign.
TEST(TestOutput, ReadAsCsvIsAHeaderAndOneRow) {
    EXPECT_EQ(outputOf({"read", "--cpm", "450", "--price", "50", "--mailed", "100", "--orders", "2",
                        "--csv"}),
              "observed_response_pct,interval_low_pct,interval_high_pct,breakeven_state,"
              "breakeven_response_pct,probability_above_breakeven\n"
              "2.0000,0.5502,7.0012,reached,1.4514,0.8183\n");
    // With no orders in 100 pieces the expected response is 1 / 102, about 0.98 percent; that is
    // below the breakeven of 1.4514, so the expected profit is negative.
    const std::string rollout = outputOf({"read", "--cpm", "450", "--price", "50", "--mailed",
                                          "100", "--orders", "0", "--rollout", "1000", "--csv"});
    EXPECT_NE(rollout.find(",rollout_pieces,expected_profit,profit_low,profit_high,"
                           "probability_of_loss\n"),
              std::string::npos);
    // The field after the pieces starts with a minus sign, not with the parenthesis that people
    // are shown for a loss.
    EXPECT_NE(rollout.find(",1000,-"), std::string::npos);
}

TEST(TestOutput, ReadForPeopleEndsInAVerdict) {
    const std::string text = outputOf({"read", "--cpm", "450", "--price", "50", "--mailed", "5000",
                                       "--orders", "100", "--rollout", "200000"});
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // asks whether the text begins with these lines.
    EXPECT_EQ(text.rfind("ASSUMPTIONS\n\n  Test                  100 orders from 5,000 pieces: "
                         "2.00 percent\n",
                         0),
              0u);
    EXPECT_NE(text.find("  Expected profit       $35,204.05 at 2.02 percent\n"), std::string::npos);
    // The newlines inside the sentence are where it wraps at 80 columns, so they move if the
    // wording or the width changes.
    EXPECT_NE(text.find("\n\nThe rollout beats the breakeven with probability 0.9991; at 95 "
                        "percent\nconfidence its profit lies between $12,183.16 and "
                        "$60,476.89.\n"),
              std::string::npos);
    // A rollout that may lose says so in words.
    const std::string risky = outputOf({"read", "--cpm", "450", "--price", "50", "--mailed", "100",
                                        "--orders", "2", "--rollout", "10000"});
    EXPECT_NE(risky.find("its result lies between a loss of $"), std::string::npos);
    EXPECT_NE(risky.find(" and a profit of\n$"), std::string::npos);
}

// $100,000 a thousand for a $1 product: beyond the 1,800 percent the solver stops at.
TEST(TestOutput, ReadWithoutABreakevenSaysWhy) {
    // A piece costs $100 to mail; even 1,800 percent, 18 orders a piece, would bring in $18 at
    // most.
    const std::vector<std::string> line{"read",     "--cpm", "100000",   "--price", "1",
                                        "--mailed", "100",   "--orders", "2"};
    const std::string text = outputOf(line);
    EXPECT_NE(text.find("  Breakeven response    none: the breakeven lies beyond 1,800 "
                        "percent, so there is no realistic hope of breaking even\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nThe rollout cannot beat the breakeven: the breakeven lies beyond"),
              std::string::npos);
    // The same line is asked for again as JSON, so both forms are checked on one offer.
    std::vector<std::string> json = line;
    json.push_back("--json");
    const std::string document = outputOf(json);
    const auto parsed = nlohmann::json::parse(document);
    EXPECT_EQ(parsed["breakeven_state"], "no hope");
    // A missing breakeven is null, not 0, which a program could take for a response that always
    // breaks even; the probability stays a number.
    EXPECT_TRUE(parsed["breakeven_response_pct"].is_null());
    EXPECT_EQ(parsed["probability_above_breakeven"], 0.0);
}

TEST(TestOutput, TableForPeopleIsSplitIntoBlocksThatFitTheWidth) {
    // The range gives seven responses. The label column is 6 wide and each response takes 8, so
    // four fit in 38 of the 40 columns and a fifth would need 46; the other three go to a second
    // block.
    const std::string text = outputOf({"table", "--cpm", "450", "--price", "50", "--mailed",
                                       "1000,50000", "--response", "1:2.5:0.25"},
                                      40);
    std::istringstream lines(text);
    int headings = 0;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 40u) << line;
        // Each block repeats the heading row, so counting headings counts blocks.
        headings += line.starts_with("pieces  ") ? 1 : 0;
    }
    EXPECT_EQ(headings, 2);
    // A chance too near 0 or 1 for four decimals is shown as a bound, <.0001 or >.9999, without
    // the leading zero so that it stays six characters wide.
    EXPECT_NE(text.find("\npieces       1    1.25     1.5    1.75\n 1,000  0.1413  0.3567  "
                        "0.6166  0.8228\n50,000  <.0001  0.0001  0.8230  >.9999\n"),
              std::string::npos);
}

TEST(TestOutput, TableAsCsvNamesBothAxes) {
    // The header carries the responses as typed. 1.5 percent of 1,000 pieces is 15 orders and
    // gives 0.6166, the same chance as in the table for people.
    EXPECT_EQ(outputOf({"table", "--cpm", "450", "--price", "50", "--mailed", "1000,5000",
                        "--response", "1.5,2", "--csv"}),
              "pieces,response 1.5,response 2\n1000,0.6166,0.9366\n5000,0.6410,0.9991\n");
}

struct Shown {
    std::string text, expected;
};

TEST(TestText, FiguresReadAsPeopleAndProgramsWantThem) {
    // The edges are the point here. Minus 0.4 cents rounds to zero and must lose its sign too. A
    // probability of 0.99996 would round to 1.0000 and read as certain, so it is put in words, as
    // is 0.00004 at the other end; exactly 1 and exactly 0 are printed as numbers.
    for (const auto& [text, expected] : std::initializer_list<Shown>{
             {grouped(0), "0"},
             {grouped(1000), "1,000"},
             {grouped(1000000000), "1,000,000,000"},
             {dollars(Figure(17003.214f)), "$17,003.21"},
             {dollars(Figure(-1318.4f)), "($1,318.40)"},
             {dollars(Figure(-0.004f)), "$0.00"},
             {profitInWords(Figure(-1318.4f)), "a loss of $1,318.40"},
             {profitInWords(Figure(2.5f)), "a profit of $2.50"},
             {centsPlain(Figure(-1318.4f)), "-1318.40"},
             {fourDecimals(0.999149), "0.9991"},
             {probabilityForPeople(0.99996), "above 0.9999"},
             {probabilityForPeople(1.0), "1.0000"},
             {probabilityForPeople(0.00004), "below 0.0001"},
             {probabilityForPeople(0.0), "0.0000"},
             {percentForPeople(2.0192), "2.02"},
         }) {
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace responda
