/*
 * Turns the arguments into a checked request, or into the text to print in its place. Parsing only
 * fills strings and flags in one holder; once the command is known, its own strings are turned
 * into numbers and checked against their ranges, and a value out of range throws UsageError naming
 * its option. One description of the options serves both the parsing and the list of known
 * options, so the two cannot drift apart. The command has to come first, because the check for
 * unknown options looks it up by the first argument.
 */
#include "testread/test_command_line.hpp"

#include "offer_cli/command_parse.hpp"
#include "offer_cli/unknown_options.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace responda {

namespace {

constexpr const char* ProgramName = "responda-test";

// The texts the options hold after parsing.
struct Typed {
    OfferOptionTexts offer;
    // The three commands share these fields: mailed holds one count for read and a list for table.
    // An empty rollout, precision or versus means that the option was not given. The defaults are
    // texts, so that they go through the same reading and checks as typed values.
    std::string mailed, orders, rollout, confidence = "95", falloff = "0";
    std::string expect, precision, versus, power = "80";
    std::string response;
    bool csv = false, json = false;
};

// Written out rather than generated, to fit 80 columns; a test checks that it names
// every option the parser knows.
const char* const HelpText =
    R"(Usage:
  responda-test read --cpm DOLLARS --price DOLLARS --mailed PIECES --orders N
                [--rollout PIECES] [--confidence PCT] [--falloff PCT] ...
  responda-test plan --cpm DOLLARS --price DOLLARS --expect PCT
                [--precision POINTS | --versus PCT] [--confidence PCT]
                [--power PCT] ...
  responda-test table --cpm DOLLARS --price DOLLARS --mailed LIST
                --response LIST [--falloff PCT] ...

A test mailing read and planned against the breakeven of its offer, a Quick
Check at the cost per thousand and price, worked out as the interactive RESPONDA
works it out.

read   the test's response and its Wilson interval; the probability that the
       rollout's response is above the breakeven; with --rollout, the rollout's
       expected profit, its range at the confidence, the probability of a loss
plan   the pieces to test so that, at the expected response, a one-sided test
       shows it above the breakeven (with --power); with --precision, to read
       the response within that many points; with --versus, per cell to tell it
       from another cell's response (two-sided)
table  the probability that the rollout beats the breakeven, for every number
       of pieces tested (rows) and response observed in percent (columns)

  --mailed PIECES     pieces mailed in the test (read), a LIST of them (table)
  --orders N          orders the test brought
  --rollout PIECES    pieces of the rollout
  --confidence PCT    confidence, 50 to 99.9 (default 95)
  --falloff PCT       how far below the test's response the rollout answers,
                      0 to 99 percent (default 0)
  --expect PCT        the response expected
  --precision POINTS  the margin either way, in percentage points
  --versus PCT        the other cell's response
  --power PCT         power, 50 to 99.9 (default 80)
  --response LIST     the responses observed, in percent

LIST is comma-separated items, each a plain decimal or a range FROM:TO:STEP
(FROM, FROM+STEP, ... up to TO). Type no $, % or thousands separators; percents
as percents (2.5). Counts are whole numbers.

Output (by default for people, under the assumptions it used):
  --csv               comma-separated values
  --json              one JSON document (read and plan)

Defaults (RSP.INI in the current folder when it holds values, else the built-in
averages; never written), as responda-grid takes them:
  --defaults FILE     read them from FILE
  --builtin           take the built-in averages
  The seven a Quick Check uses can be overridden, typed as in the questionnaire:
  --fulfillment-pct N  --unpaid-pct N  --return-pct N  --collect-cost N
  --return-cost N  --card-sales-pct N  --card-premium-pct N
  (--margin-pct, --fulfillment-cost, --mail-cost and --average-order are
  refused: a Quick Check does not use them)
  --hold-fulfillment DOLLARS
                      the fulfillment cost of an order in dollars, as option 1
                      of the options menu sets it

  -h, --help          print this help
  --version           print the version

Exit status: 0 done; 1 the defaults file cannot be read, the offer's figures
cannot be worked out, the memory runs out or the output cannot be written; 2 a
problem with the command line, or a plan no test can serve.
)";

[[noreturn]] void fail(std::string_view option, const std::string& problem) {
    throw UsageError(std::string(option) + ": " + problem);
}

// A plain decimal as the grid reads it, kept exactly in double.
TypedPercent percentOf(const ListedValue& value) {
    TypedPercent percent{value.text, 0.0};
    // from_chars takes no notice of the locale, so the decimal sign is a point on every machine.
    std::from_chars(value.text.data(), value.text.data() + value.text.size(), percent.pct);
    return percent;
}

TypedPercent readPercent(const std::string& text, const char* option) {
    return percentOf(parseSingleValue(text, option));
}

// A percent within [low, high]; the range is said as the help says it.
TypedPercent readPercentWithin(const std::string& text, const char* option, double low, double high,
                               const char* range) {
    const TypedPercent percent = readPercent(text, option);
    // Both ends are allowed: for a confidence, 50 and 99.9 pass and 99.95 is refused.
    if (percent.pct < low || percent.pct > high) {
        fail(option, percent.text + " is outside " + range);
    }
    return percent;
}

// A confidence or a power.
TypedPercent readLevel(const std::string& text, const char* option) {
    // The normal quantile is 0 at 50 percent and infinite at 100, so this range keeps the
    // quantiles used in planning finite and not negative.
    return readPercentWithin(text, option, 50.0, 99.9, "50 to 99.9 percent");
}

TypedPercent readFalloff(const std::string& text) {
    // The response to beat is divided by 1 minus the falloff, so 100 percent would divide by zero.
    // At 99 percent the division multiplies it by 100.
    return readPercentWithin(text, "--falloff", 0.0, 99.0, "0 to 99 percent");
}

// A response strictly between 0 and 100 percent.
TypedPercent readResponse(const std::string& text, const char* option) {
    const TypedPercent percent = readPercent(text, option);
    // Both ends are refused here, unlike in the ranges above, because the spread of a response of
    // exactly 0 or 100 percent is zero.
    if (!(percent.pct > 0.0 && percent.pct < 100.0)) {
        fail(option, percent.text + " is not a response above 0 and below 100 percent");
    }
    return percent;
}

std::uint64_t countOf(const ListedValue& value, std::string_view option) {
    std::uint64_t count = 0;
    const char* end = value.text.data() + value.text.size();
    const auto [stop, error] = std::from_chars(value.text.data(), end, count);
    // Reading must reach the end of the text: for 2.5 it stops at the point after the 2, and the
    // value is refused rather than cut to 2.
    if (error != std::errc() || stop != end) {
        fail(option, value.text + " is not a whole number, 0 or more");
    }
    // The limit itself is still accepted.
    if (count > MostPieces) {
        fail(option, value.text + " is more than 1,000,000,000, taken for a mistake");
    }
    return count;
}

std::uint64_t readPieces(std::string_view text, std::string_view option) {
    // Zero is a valid count, as for orders, so it is refused here and not in countOf. The
    // statistics divide by the pieces.
    const std::uint64_t pieces = countOf(parseSingleValue(text, option), option);
    if (pieces == 0) {
        fail(option, "0 pieces: a mailing has at least one piece");
    }
    return pieces;
}

ReadRequest readRequestOf(const Typed& typed) {
    ReadRequest read;
    read.mailed = readPieces(typed.mailed, "--mailed");
    read.orders = countOf(parseSingleValue(typed.orders, "--orders"), "--orders");
    // Orders equal to the pieces are allowed, and so are no orders. More orders than pieces would
    // make the observed share exceed 1 and the Wilson interval take the root of a negative
    // product.
    if (read.orders > read.mailed) {
        fail("--orders",
             typed.orders + " orders is more than the " + typed.mailed + " pieces mailed");
    }
    // Without the option the optional stays empty, which tells a run with no rollout from one with
    // a quantity.
    if (!typed.rollout.empty()) {
        read.rollout = readPieces(typed.rollout, "--rollout");
    }
    read.confidence = readLevel(typed.confidence, "--confidence");
    read.falloff = readFalloff(typed.falloff);
    return read;
}

PlanRequest planRequestOf(const Typed& typed) {
    PlanRequest plan;
    plan.expected = readResponse(typed.expect, "--expect");
    // The goal follows from which option was given. With neither, it keeps its default of beating
    // the breakeven, and margin and other stay unset. The parser refuses both together, so the
    // order of these tests hides nothing.
    if (!typed.precision.empty()) {
        plan.goal = PlanGoal::Precision;
        plan.margin = readPercent(typed.precision, "--precision");
        // The plan's formula divides by the square of the margin, so zero cannot be served.
        if (!(plan.margin.pct > 0.0)) {
            fail("--precision", plan.margin.text + " is not above 0 points");
        }
    } else if (!typed.versus.empty()) {
        plan.goal = PlanGoal::Versus;
        plan.other = readResponse(typed.versus, "--versus");
        // Equal responses leave no difference to detect, and the formula would divide by zero. The
        // numbers are compared, so 2 and 2.0 count as the same.
        if (plan.other.pct == plan.expected.pct) {
            fail("--versus", plan.other.text + " is the expected response itself: give the other "
                                               "cell's");
        }
    }
    plan.confidence = readLevel(typed.confidence, "--confidence");
    plan.power = readLevel(typed.power, "--power");
    return plan;
}

TableRequest tableRequestOf(const Typed& typed) {
    TableRequest table;
    // The same countOf serves the list item by item, so one bad count refuses the whole table. The
    // counts keep the order in which the list gives them, which becomes the order of the rows.
    for (const ListedValue& value : parseValueList(typed.mailed, "--mailed")) {
        const std::uint64_t pieces = countOf(value, "--mailed");
        if (pieces == 0) {
            fail("--mailed", "0 pieces: a test mails at least one piece");
        }
        table.mailed.push_back(pieces);
    }
    for (const ListedValue& value : parseValueList(typed.response, "--response")) {
        const TypedPercent response = percentOf(value);
        // 0 and 100 are allowed here, unlike in a plan: a test can bring no orders, or one from
        // each piece.
        if (response.pct < 0.0 || response.pct > 100.0) {
            fail("--response", response.text + " is outside 0 to 100 percent");
        }
        table.responses.push_back(response);
    }
    table.falloff = readFalloff(typed.falloff);
    return table;
}

// The shared reading of an offer, but for the pieces: a test and a rollout give their
// own.
void addOfferOptions(CLI::App& command, Typed& typed) {
    addOfferOptions(command, typed.offer, OfferAnalysis::QuickCheck);
    // The option is taken out after the shared set is added, so that typing it is refused.
    // get_option throws when the name does not exist, so the shared set must go on defining it.
    command.remove_option(command.get_option("--pieces"));
}

void addOutputOptions(CLI::App& command, Typed& typed, bool json) {
    CLI::Option* csv = command.add_flag("--csv", typed.csv);
    if (json) {
        // The exclusion works both ways, whichever of the two is typed first. A table is not
        // offered JSON at all.
        command.add_flag("--json", typed.json)->excludes(csv);
    }
}

// Declares every command and option on the parser. CLI11 binds the options to the fields of typed
// and writes to them while it parses, so typed must outlive the parsing.
void describe(CLI::App& app, Typed& typed) {
    app.set_version_flag("--version", std::string(ProgramName) + " " + RESPONDA_VERSION);
    app.set_help_flag("-h,--help");
    // Exactly one command is required, which commandOf relies on.
    app.require_subcommand(1);

    CLI::App& read = *app.add_subcommand("read");
    addOfferOptions(read, typed);
    read.add_option("--mailed", typed.mailed)->required();
    read.add_option("--orders", typed.orders)->required();
    read.add_option("--rollout", typed.rollout);
    read.add_option("--confidence", typed.confidence);
    read.add_option("--falloff", typed.falloff);
    addOutputOptions(read, typed, true);

    CLI::App& plan = *app.add_subcommand("plan");
    addOfferOptions(plan, typed);
    plan.add_option("--expect", typed.expect)->required();
    CLI::Option* precision = plan.add_option("--precision", typed.precision);
    // planRequestOf counts on this exclusion, since it looks at the precision first.
    plan.add_option("--versus", typed.versus)->excludes(precision);
    plan.add_option("--confidence", typed.confidence);
    plan.add_option("--power", typed.power);
    addOutputOptions(plan, typed, true);

    CLI::App& table = *app.add_subcommand("table");
    addOfferOptions(table, typed);
    table.add_option("--mailed", typed.mailed)->required();
    table.add_option("--response", typed.response)->required();
    table.add_option("--falloff", typed.falloff);
    addOutputOptions(table, typed, false);
}

std::string seeHelp() {
    return " (see " + std::string(ProgramName) + " --help)";
}

// An option of another command is named as such, any other unknown one with the nearest
// known name, before the parser says what is missing.
void requireKnownOptions(CLI::App& app, const std::vector<std::string>& arguments) {
    // CLI11 throws if the first argument is not the name of a command, so this must run only on
    // arguments that start with one.
    const CLI::App& command = *app.get_subcommand(arguments.front());
    const std::vector<std::string> ours = longOptionsOf(command);
    const std::vector<std::string> all = knownTestOptions();
    const std::vector<std::string> given(arguments.begin() + 1, arguments.end());
    for (const std::string& argument : given) {
        // A value may be joined to its option: --orders=5 is looked up as --orders. Without an
        // equals sign the whole argument is the name.
        const std::string name = argument.substr(0, argument.find('='));
        // In "read --power 80" the option belongs to plan, so the message says it is not one of
        // read's. A misspelt --powr is in neither list and goes on to the general check below.
        if (argument.starts_with("--") && std::find(ours.begin(), ours.end(), name) == ours.end() &&
            std::find(all.begin(), all.end(), name) != all.end()) {
            throw UsageError(name + " is not an option of " + command.get_name() + seeHelp());
        }
    }
    refuseUnknownOptions(command, given, ProgramName);
}

TestCommand commandOf(const CLI::App& app) {
    if (app.get_subcommand("read")->parsed()) {
        return TestCommand::Read;
    }
    // One command has been parsed by now, so if it is neither read nor plan it is table.
    return app.get_subcommand("plan")->parsed() ? TestCommand::Plan : TestCommand::Table;
}

TestRequest requestOf(const Typed& typed, TestCommand command) {
    TestRequest request;
    request.command = command;
    // The two flags cannot both be set, as the parser excludes them. With neither, the output is
    // for people.
    request.output = typed.csv ? TestOutput::Csv : typed.json ? TestOutput::Json : TestOutput::Text;
    request.offer = readOfferOptions(typed.offer, OfferAnalysis::QuickCheck);
    // The offer has to be read first, because its lists of costs and prices are the source of
    // these two values.
    request.costPerThousand = singleValue(request.offer.costs, "--cpm");
    request.sellingPrice = singleValue(request.offer.prices, "--price");
    // Only the part of the chosen command is filled, and the other two keep their defaults.
    // Reading them as well would refuse a good command line over options it never had.
    switch (command) {
    case TestCommand::Read:
        request.read = readRequestOf(typed);
        break;
    case TestCommand::Plan:
        request.plan = planRequestOf(typed);
        break;
    case TestCommand::Table:
        request.table = tableRequestOf(typed);
        break;
    }
    return request;
}

} // namespace

TestCommandLine readTestCommandLine(const std::vector<std::string>& arguments) {
    requireCommandFirst(arguments, {.program = ProgramName,
                                    .names = {"read", "plan", "table"},
                                    .saying = "say read, plan or table",
                                    .kind = "a command"});
    CLI::App app("", ProgramName);
    Typed typed;
    describe(app, typed);
    const ParsedCommandLine parsed =
        parseCommandLine(app, arguments, HelpText, requireKnownOptions);
    // Help and version leave before a request is built, since the required texts may still be
    // empty then.
    if (parsed.kind != CommandLineKind::Run) {
        return {parsed.kind, {}, parsed.text};
    }
    return {CommandLineKind::Run, requestOf(typed, commandOf(app)), {}};
}

std::vector<std::string> knownTestOptions() {
    // A parser is described and then dropped without parsing, so the names come from the same
    // declarations that a real run uses.
    CLI::App app("", ProgramName);
    Typed typed;
    describe(app, typed);
    return longOptionsOfEveryCommand(app);
}

} // namespace responda
