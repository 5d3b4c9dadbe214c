/*
 * Turns the arguments into a GridRequest or into a text to print. The same description of the two
 * analyses serves both parsing and the list of known options, so the two cannot drift apart.
 * Parsing leaves mostly plain texts in a Typed, and requestFrom then converts them, fills in
 * defaults and checks the ranges. Problems found here are thrown as UsageError with the option's
 * name in the message.
 */
#include "grid/grid_command_line.hpp"

#include "grid/grid_chart.hpp"
#include "offer_cli/command_parse.hpp"
#include "offer_cli/unknown_options.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace responda {

namespace {

constexpr const char* ProgramName = "responda-grid";
// A range that includes its end: six rows from 0.5 to 3, and ten for the orders below. The help
// text quotes both, so a change here needs one there.
constexpr const char* DefaultResponses = "0.5:3:0.5";
constexpr const char* DefaultOrders = "50:500:50";

// The texts the options hold after parsing.
struct Typed {
    // CLI11 writes into these fields through references, so a Typed must outlive the parsing. Both
    // analyses bind to the same fields, which works because one command is accepted at a time.
    OfferOptionTexts offer;
    // Empty rows or width mean that the option was not given. The figure has its default here
    // because it is looked up by name without a test for empty.
    std::string rows, figure = "profit", width;
    bool csv = false, tidy = false, json = false, chart = false;
};

// The keys serve twice: as the values --figure accepts and as the lookup in requestFrom. A name
// added here is therefore accepted at once, but the help text must be given it by hand.
const std::map<std::string, GridFigure> figureNames = {
    {"profit", GridFigure::Profit},
    {"roi", GridFigure::Roi},
    {"per-order", GridFigure::PerOrder},
    {"cost-per-order", GridFigure::CostPerOrder},
    {"profit-per-thousand", GridFigure::ProfitPerThousand},
};

// The offer options take a LIST for the cost and the price, as do the rows.
void addAnalysis(CLI::App& app, Typed& typed, OfferAnalysis analysis, const char* rows) {
    // Both commands are built by this one function; they differ in name, in the rows option and in
    // what addOfferOptions adds for the analysis.
    CLI::App& command =
        *app.add_subcommand(analysis == OfferAnalysis::QuickCheck ? "quick" : "space");
    addOfferOptions(command, typed.offer, analysis);
    command.add_option(rows, typed.rows)->type_name("LIST");
    command.add_option("--figure", typed.figure)->check(CLI::IsMember(figureNames));
    // One form of output at most.
    std::vector<CLI::Option*> forms{
        command.add_flag("--csv", typed.csv), command.add_flag("--tidy", typed.tidy),
        command.add_flag("--json", typed.json), command.add_flag("--chart", typed.chart)};
    // Pairs each flag with those after it, six pairs for four flags. Once a pair is enough, since
    // CLI11 records an exclusion on both options.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        for (std::size_t j = i + 1; j < forms.size(); ++j) {
            forms[i]->excludes(forms[j]);
        }
    }
    command.add_option("--width", typed.width)->type_name("N");
}

// Returns 0 when no width was given, a value outside the accepted range, so it cannot be mistaken
// for a typed one.
int widthOf(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    const float width = parseSingleValue(text, "--width").value;
    // The range is tested in negated form so that a NaN fails as well. 80 passes; 80.5 and 19 are
    // refused. Whole numbers this small are exact in a float, so the conversion loses nothing.
    if (!(width >= 20.0f && width <= 1000.0f) || std::floor(width) != width) {
        throw UsageError("--width: " + text + " is not a whole number of columns from 20 to 1000");
    }
    return static_cast<int>(width);
}

// Written out rather than generated, to fit 80 columns; a test checks that it names
// every option the parser knows.
const char* const HelpText =
    R"(Usage:
  responda-grid quick --cpm DOLLARS --price LIST [--response LIST] ...
  responda-grid quick --cpm LIST --price DOLLARS [--response LIST] ...
  responda-grid space --space-cost DOLLARS --price LIST [--orders LIST] ...
  responda-grid space --space-cost LIST --price DOLLARS [--orders LIST] ...

The profit of an offer across responses (or orders) and prices (or costs), each
figure worked out as the interactive RESPONDA works it out.

quick  each column a Quick Check of 100,000 pieces (--pieces N for another
       quantity) at its cost per thousand and price; each row a response in
       percent (default --response 0.5:3:0.5)
space  each column a space ad at its cost of space and price; each row a number
       of orders received (default --orders 50:500:50)

LIST is comma-separated items, each a plain decimal or a range FROM:TO:STEP
(FROM, FROM+STEP, ... up to TO). Several values go to the cost or to the price,
not to both. Type no $, % or thousands separators; percents as percents (2.5).

What each cell shows (a loss below 0 in CSV and JSON, in brackets in the table):
  --figure profit     the profit or loss of the whole mailing or ad (default)
  --figure roi        R.O.I. percent
  --figure per-order  profit per paid order
  --figure cost-per-order       the media cost per paid order
  --figure profit-per-thousand  the profit per thousand pieces

Output (by default a table for people, under the assumptions it used):
  --csv               comma-separated values: money to the cent, R.O.I. to
                      three decimals, the breakeven in the last row
  --tidy              CSV in long form: one row per cell with every figure, the
                      breakeven and each default as used
  --json              the same as one JSON document
  --chart             the figure drawn against the rows, one line a column
  --width N           the table's or chart's width when the output is not a
                      terminal (else COLUMNS, else 80)

Defaults (RSP.INI in the current folder when it holds values, else the built-in
averages; never written):
  --defaults FILE     read them from FILE
  --builtin           take the built-in averages
  Seven can be overridden, typed as in the questionnaire:
  --fulfillment-pct N  --unpaid-pct N  --return-pct N  --return-cost N
  --collect-cost N  --card-sales-pct N  --card-premium-pct N
  In a space ad --unpaid-pct and --return-pct set the ad's own rates (0 unless
  given), as its options 5 and 6 do. --margin-pct, --fulfillment-cost,
  --mail-cost and --average-order are used by neither analysis: refused.
  --hold-fulfillment DOLLARS
                      the fulfillment cost of an order in dollars at every
                      price, as option 1 of the options menu sets it (for a
                      price test)

  -h, --help          print this help
  --version           print the version

Exit status: 0 done; 1 the defaults file cannot be read or is not valid, the
output cannot be written, or memory ran out; 2 a problem with the command line.
)";
// Stops at the first value that fails and quotes it as listed. The negated comparison refuses 0,
// negatives and NaN alike.
void requireAboveZero(const std::vector<ListedValue>& values, const char* option,
                      const char* what) {
    for (const ListedValue& value : values) {
        if (!(value.value > 0.0f)) {
            throw UsageError(std::string(option) + ": " + value.text + " is not above 0 (" + what +
                             ")");
        }
    }
}

// Every piece answers at most once.
void requireAtMostAHundred(const std::vector<ListedValue>& responses) {
    for (const ListedValue& response : responses) {
        // Exactly 100 is allowed.
        if (response.value > 100.0f) {
            throw UsageError("--response: " + response.text +
                             " is above 100 percent (a response is the share of the pieces "
                             "that ordered)");
        }
    }
}

// Converts the parsed texts in an order that matters: the costs and prices must be read before the
// columns can be chosen, and the columns and output form must be known before the chart's limit is
// checked.
GridRequest requestFrom(const Typed& typed, OfferAnalysis analysis) {
    GridRequest request;
    request.offer = readOfferOptions(typed.offer, analysis);
    const bool quick = analysis == OfferAnalysis::QuickCheck;
    const char* rowsOption = quick ? "--response" : "--orders";

    std::vector<ListedValue>& costs = request.offer.costs;
    std::vector<ListedValue>& prices = request.offer.prices;
    if (costs.size() > 1 && prices.size() > 1) {
        throw UsageError(std::string(costOption(analysis)) +
                         " and --price both have several values: give several to one only");
    }
    // The list with several values becomes the columns and the other gives its single value. Costs
    // 300 and prices 10, 12 make two price columns at a fixed cost of 300; costs 300, 350 and
    // price 10 make two cost columns. With one of each, the price is the single column. Both lists
    // need at least one value here, as front() is taken.
    request.columns = costs.size() > 1 ? GridColumns::Cost : GridColumns::Price;
    request.fixed = request.columns == GridColumns::Cost ? prices.front() : costs.front();
    request.across = request.columns == GridColumns::Cost ? costs : prices;

    // The default goes through the same parser and checks as a typed list.
    const std::string rows =
        typed.rows.empty() ? (quick ? DefaultResponses : DefaultOrders) : typed.rows;
    request.rows = parseValueList(rows, rowsOption);
    requireAboveZero(request.rows, rowsOption,
                     quick ? "a response must be above 0 percent"
                           : "a number of orders must be above 0");
    // Not for a space ad, where the rows are counts of orders and may well be above 100.
    if (quick) {
        requireAtMostAHundred(request.rows);
    }

    // Cannot fail on a typed name, because the option's check has already limited it to the keys.
    request.figure = figureNames.at(typed.figure);
    // The flags exclude one another, so the order of these tests decides nothing; with none set
    // the output is the table.
    request.output = typed.csv     ? GridOutput::Csv
                     : typed.tidy  ? GridOutput::Tidy
                     : typed.json  ? GridOutput::Json
                     : typed.chart ? GridOutput::Chart
                                   : GridOutput::Table;
    request.width = widthOf(typed.width);
    // Checked before any drawing, since chartMarker throws for a column beyond the 62 marks. The
    // other outputs have no such limit.
    if (request.output == GridOutput::Chart && request.across.size() > ChartMarkers.size()) {
        throw UsageError("--chart: " + std::to_string(request.across.size()) +
                         " columns, and a chart marks at most " +
                         std::to_string(ChartMarkers.size()) +
                         " apart, one letter each: give fewer values, or leave out --chart "
                         "for the table");
    }
    return request;
}

// The parser, filling `typed`.
void describe(CLI::App& app, Typed& typed) {
    app.set_version_flag("--version", std::string(ProgramName) + " " + RESPONDA_VERSION);
    app.set_help_flag("-h,--help");
    // Exactly one command, which lets the reader take space when quick was not parsed.
    app.require_subcommand(1);
    addAnalysis(app, typed, OfferAnalysis::QuickCheck, "--response");
    addAnalysis(app, typed, OfferAnalysis::SpaceAd, "--orders");
}

// An option of the other analysis is named as such; any other unknown one with the
// nearest known name.
void requireKnownOptions(CLI::App& app, const std::vector<std::string>& arguments) {
    // The first argument must be one of the two command names: it is looked up as a subcommand and
    // also decides which is the other one.
    const std::string& analysis = arguments.front();
    const std::string other = analysis == "quick" ? "space" : "quick";
    const CLI::App& command = *app.get_subcommand(analysis);
    const std::vector<std::string> ours = longOptionsOf(command);
    const std::vector<std::string> theirs = longOptionsOf(*app.get_subcommand(other));
    const std::vector<std::string> given(arguments.begin() + 1, arguments.end());
    for (const std::string& argument : given) {
        // Cuts off an attached value, so --orders=50 is compared as --orders. Without an equals
        // sign the whole argument is kept.
        const std::string name = argument.substr(0, argument.find('='));
        // An option that both analyses have is not refused. For quick --orders 50 the message says
        // that --orders is an option of space, not of quick.
        if (std::find(ours.begin(), ours.end(), name) == ours.end() &&
            std::find(theirs.begin(), theirs.end(), name) != theirs.end()) {
            throw UsageError(name + " is an option of " + other + ", not of " + analysis);
        }
    }
    // Called after the whole loop, so an option of the other analysis gets its own message before
    // the general one for unknown names.
    refuseUnknownOptions(command, given, ProgramName);
}

} // namespace

CommandLineOutcome readGridCommandLine(const std::vector<std::string>& arguments) {
    // Comes before the parser is built, so a problem with the command word is reported ahead of
    // those with options.
    requireCommandFirst(arguments, {.program = ProgramName,
                                    .names = {"quick", "space"},
                                    .saying = "say quick or space",
                                    .kind = "an analysis"});
    CLI::App app("", ProgramName);
    Typed typed;
    describe(app, typed);
    const ParsedCommandLine parsed =
        parseCommandLine(app, arguments, HelpText, requireKnownOptions);
    // Help and version end here with their text and an empty request. The offer is not converted,
    // so its missing or bad values raise no error in requestFrom.
    if (parsed.kind != CommandLineKind::Run) {
        return {parsed.kind, {}, parsed.text};
    }
    const OfferAnalysis analysis =
        app.get_subcommand("quick")->parsed() ? OfferAnalysis::QuickCheck : OfferAnalysis::SpaceAd;
    return {CommandLineOutcome::Kind::Run, requestFrom(typed, analysis), {}};
}

// Nothing is parsed here; the Typed exists because the options need fields to bind to.
std::vector<std::string> knownOptions() {
    CLI::App app("", ProgramName);
    Typed typed;
    describe(app, typed);
    return longOptionsOfEveryCommand(app);
}

} // namespace responda
