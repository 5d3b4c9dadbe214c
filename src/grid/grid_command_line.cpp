/*
 * Turns the arguments of one run into a GridRequest, or into the help or version text.
 * readCommandLine checks the first word, lets describe bind the options to a Typed, has CLI11 fill
 * it, and passes it to requestFrom, which reads the texts as numbers and checks their ranges.
 * Keeping the figures as text until then means that CLI11 judges which options are present and how
 * they combine, while number errors come from the value parser. Parser errors are rethrown as
 * GridUsageError, so the caller has one type to catch for them.
 */
#include "grid/grid_command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace responda {

namespace {

constexpr const char* ProgramName = "responda-grid";
// Both defaults go through the same parser as a typed list: 0.5:3:0.5 stands for 0.5, 1, 1.5, 2,
// 2.5 and 3, so six rows, and 50:500:50 for ten. HelpText repeats them in words, so a change here
// needs one there.
constexpr const char* DefaultResponses = "0.5:3:0.5";
constexpr const char* DefaultOrders = "50:500:50";

// Ties an option to the default it replaces through a pointer to member, so that registering the
// options and reading them back can loop over one table instead of naming each field twice.
struct OverrideOption {
    const char* name;
    Figure DefaultValues::*field;
};

// In the order the questionnaire asks them. The help text describes every option.
constexpr std::array<OverrideOption, 11> overrideOptions{{
    {"--margin-pct", &DefaultValues::profitMarginPct},
    {"--unpaid-pct", &DefaultValues::unpaidPct},
    {"--return-cost", &DefaultValues::returnCostPerOrder},
    {"--fulfillment-pct", &DefaultValues::fulfillmentPctOfPrice},
    {"--mail-cost", &DefaultValues::mailCostPerThousand},
    {"--fulfillment-cost", &DefaultValues::fulfillmentCostPerOrder},
    {"--collect-cost", &DefaultValues::collectCostPerUnpaid},
    {"--return-pct", &DefaultValues::returnPct},
    {"--average-order", &DefaultValues::averageOrder},
    {"--card-sales-pct", &DefaultValues::creditCardSalesPct},
    {"--card-premium-pct", &DefaultValues::creditCardPremiumPct},
}};

// True for the two rates that a space ad keeps in the request's own fields; requestFrom sends them
// there instead of to the overrides. A Quick Check treats them like the other defaults.
bool isAdRate(const OverrideOption& option) {
    return option.field == &DefaultValues::unpaidPct || option.field == &DefaultValues::returnPct;
}

// The texts the options hold after parsing, by option name.
struct Typed {
    // An empty text means that the option was not given. The figure starts as profit, so it needs
    // no such test and falls through to Profit in requestFrom.
    std::string cost, price, rows, figure = "profit", defaultsFile;
    bool builtin = false, csv = false, chart = false;
    std::map<std::string, std::string> figures; // the overrides and the ad's rates
};

// An empty file name would look to requestFrom like no --defaults at all and quietly select the
// current folder, so it is refused during parsing.
const CLI::Validator NotEmpty(
    [](const std::string& text) { return text.empty() ? std::string("no value given") : ""; }, "");

// Both subcommands bind to the same Typed. That works because one run parses just one of them, and
// the bound variables must outlive the parse since CLI11 writes through references to them.
void addCommonOptions(CLI::App& command, Typed& typed) {
    command.add_option("--figure", typed.figure)
        ->check(CLI::IsMember({"profit", "roi", "per-order"}));
    CLI::Option* file = command.add_option("--defaults", typed.defaultsFile)->check(NotEmpty);
    // The exclusion means that requestFrom never sees both sources, so the order of its tests
    // decides nothing. The same holds for --csv and --chart below.
    command.add_flag("--builtin", typed.builtin)->excludes(file);
    for (const OverrideOption& option : overrideOptions) {
        // operator[] creates the map entry here, even for an option that is never typed, which is
        // why requestFrom can use at() without a check. Adding further entries to a std::map
        // leaves earlier references valid, so the bound texts stay in place.
        command.add_option(option.name, typed.figures[option.name]);
    }
    CLI::Option* csv = command.add_flag("--csv", typed.csv);
    command.add_flag("--chart", typed.chart)->excludes(csv);
}

// Each offer option and the rows take a LIST, as a text read afterwards.
void addAnalysis(CLI::App& app, Typed& typed, const char* name, const char* cost,
                 const char* rows) {
    CLI::App& command = *app.add_subcommand(name);
    command.add_option(cost, typed.cost)->type_name("LIST")->required();
    command.add_option("--price", typed.price)->type_name("LIST")->required();
    command.add_option(rows, typed.rows)->type_name("LIST");
    addCommonOptions(command, typed);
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

quick  each column a Quick Check of 100,000 pieces at its cost per thousand and
       price; each row a response in percent (default --response 0.5:3:0.5)
space  each column a space ad at its cost of space and price; each row a number
       of orders received (default --orders 50:500:50)

LIST is comma-separated items, each a plain decimal or a range FROM:TO:STEP
(FROM, FROM+STEP, ... up to TO). Several values go to the cost or to the price,
not to both. Type no $, % or thousands separators; percents as percents (2.5).

What each cell shows:
  --figure profit     the profit or loss of the whole mailing or ad (default)
  --figure roi        R.O.I. percent, below 0 for a loss
  --figure per-order  profit per paid order, below 0 for a loss

Output (by default a table for people, under the assumptions it used):
  --csv               comma-separated values: money to the cent, R.O.I. to
                      three decimals, the breakeven in the last row
  --chart             the figure drawn against the rows, one line a column

Defaults (RSP.INI in the current folder when it holds values, else the built-in
averages; never written):
  --defaults FILE     read them from FILE
  --builtin           take the built-in averages
  Each of the eleven can be overridden, typed as in the questionnaire:
  --margin-pct N  --fulfillment-pct N  --fulfillment-cost N  --return-pct N
  --return-cost N  --unpaid-pct N  --mail-cost N  --average-order N
  --collect-cost N  --card-sales-pct N  --card-premium-pct N
  In a space ad --unpaid-pct and --return-pct set the ad's own rates (0 unless
  given), as its options 5 and 6 do.

  -h, --help          print this help
  --version           print the version

Exit status: 0 done; 1 the defaults file cannot be read or is not valid, or the
output cannot be written; 2 a problem with the command line.
)";

// Written as not above zero rather than as below or equal, so that a NaN is refused too. The
// message quotes the value's text together with the option it came from.
void requireAboveZero(const std::vector<GridValue>& values, const char* option, const char* what) {
    for (const GridValue& value : values) {
        if (!(value.value > 0.0f)) {
            throw GridUsageError(std::string(option) + ": " + value.text + " is not above 0 (" +
                                 what + ")");
        }
    }
}

// Looser than requireAboveZero: a cost of 0 is accepted, while a price of 0 is not.
void requireNotBelowZero(const std::vector<GridValue>& values, const char* option,
                         const char* what) {
    for (const GridValue& value : values) {
        if (value.value < 0.0f) {
            throw GridUsageError(std::string(option) + ": " + value.text + " is below 0 (" + what +
                                 ")");
        }
    }
}

// Expects a Typed that has passed the parser, with the required cost and price filled in. Throws
// GridUsageError at the first problem, taking the cost, the price, the rows and then the overrides
// in turn.
GridRequest requestFrom(const Typed& typed, GridAnalysis analysis) {
    GridRequest request;
    request.analysis = analysis;
    const bool quick = analysis == GridAnalysis::QuickCheck;
    const char* costOption = quick ? "--cpm" : "--space-cost";
    const char* rowsOption = quick ? "--response" : "--orders";

    std::vector<GridValue> costs = parseValueList(typed.cost, costOption);
    std::vector<GridValue> prices = parseValueList(typed.price, "--price");
    requireNotBelowZero(costs, costOption, "a cost cannot be below 0");
    requireAboveZero(prices, "--price", "a price must be above 0");
    // The grid has one axis for the offer, so at most one of the two lists may hold several
    // values.
    if (costs.size() > 1 && prices.size() > 1) {
        throw GridUsageError(std::string(costOption) +
                             " and --price both have several values: give several to one only");
    }
    // With --cpm 300,400 --price 20 the columns are costs, 20 is fixed and 300 and 400 run across.
    // With one value each, as in --cpm 300 --price 20, the price becomes a single column and 300
    // is fixed. front() relies on parseValueList returning at least one value.
    request.columns = costs.size() > 1 ? GridColumns::Cost : GridColumns::Price;
    request.fixed = request.columns == GridColumns::Cost ? prices.front() : costs.front();
    request.across = request.columns == GridColumns::Cost ? std::move(costs) : std::move(prices);

    // The default rows are taken as text, so they pass through the same parsing and range check as
    // typed ones.
    const std::string rows =
        typed.rows.empty() ? (quick ? DefaultResponses : DefaultOrders) : typed.rows;
    request.rows = parseValueList(rows, rowsOption);
    requireAboveZero(request.rows, rowsOption,
                     quick ? "a response must be above 0 percent"
                           : "a number of orders must be above 0");

    request.figure = typed.figure == "roi"         ? GridFigure::Roi
                     : typed.figure == "per-order" ? GridFigure::PerOrder
                                                   : GridFigure::Profit;
    request.output = typed.csv     ? GridOutput::Csv
                     : typed.chart ? GridOutput::Chart
                                   : GridOutput::Table;
    if (typed.builtin) {
        request.defaultsSource = DefaultsSource::BuiltIn;
    } else if (!typed.defaultsFile.empty()) {
        request.defaultsSource = DefaultsSource::NamedFile;
        request.defaultsFile = typed.defaultsFile;
    }
    // Overrides are collected in the order of the table, whatever order they were typed in.
    for (const OverrideOption& option : overrideOptions) {
        const std::string& text = typed.figures.at(option.name);
        if (text.empty()) {
            continue;
        }
        const float value = parseSingleValue(text, option.name).value;
        if (!quick && isAdRate(option)) {
            // For a space ad, --return-pct 5 sets adReturnPct to 5 and adReturnGiven to true and
            // adds no override; for a Quick Check it adds an override of returnPct. The flag is
            // needed because a rate of 0 that was typed would otherwise look the same as one left
            // out.
            float& rate = option.field == &DefaultValues::unpaidPct ? request.adUnpaidPct
                                                                    : request.adReturnPct;
            rate = value;
            (option.field == &DefaultValues::unpaidPct ? request.adUnpaidGiven
                                                       : request.adReturnGiven) = true;
        } else {
            request.overrides.push_back({option.field, value});
        }
    }
    return request;
}

// The parser, filling `typed`.
void describe(CLI::App& app, Typed& typed) {
    app.set_version_flag("--version", std::string(ProgramName) + " " + RESPONDA_VERSION);
    // CLI11 subcommands copy the help flag from their parent when they are created, so it is set
    // before addAnalysis runs.
    app.set_help_flag("-h,--help");
    // Exactly one subcommand must be parsed; readCommandLine depends on this when it takes a run
    // that is not quick to be space.
    app.require_subcommand(1);
    addAnalysis(app, typed, "quick", "--cpm", "--response");
    addAnalysis(app, typed, "space", "--space-cost", "--orders");
}

// CLI11 would only say that a subcommand is required.
void requireAnalysisFirst(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw GridUsageError("say quick or space, then the options (see responda-grid --help)");
    }
    const std::string& first = arguments.front();
    // A leading dash is let through so that --help and --version, which need no analysis, reach
    // the parser.
    if (first != "quick" && first != "space" && !first.starts_with('-')) {
        throw GridUsageError(
            "\"" + first + "\" is not an analysis: say quick or space (see responda-grid --help)");
    }
}

// The parser's word for an option given twice, in the words of the other messages.
std::string reworded(std::string message) {
    // Turns "--price: At Most 1 required but received 2" into "--price: given 2 times; give it
    // once". The match depends on CLI11's exact wording; if that differs, the message is passed on
    // unchanged.
    static constexpr std::string_view parserWords = "At Most 1 required but received ";
    const std::size_t at = message.find(parserWords);
    if (at == std::string::npos) {
        return message;
    }
    const std::string times = message.substr(at + parserWords.size());
    return message.substr(0, at) + "given " + times + " times; give it once";
}

} // namespace

CommandLineOutcome readCommandLine(const std::vector<std::string>& arguments) {
    requireAnalysisFirst(arguments);
    CLI::App app("", ProgramName);
    Typed typed;
    describe(app, typed);
    // CLI11's parse on a vector takes the arguments last first, because it pops them off the back.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        // The specific exceptions all derive from ParseError, so its handler has to stay last or
        // it would catch help and version requests as errors.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {CommandLineOutcome::Kind::Help, {}, HelpText};
    } catch (const CLI::CallForVersion& version) {
        return {CommandLineOutcome::Kind::Version, {}, std::string(version.what()) + "\n"};
    } catch (const CLI::ExtrasError&) {
        std::string extras;
        // Passing true also collects the leftovers held by the subcommands, where stray words
        // after quick or space end up.
        for (const std::string& extra : app.remaining(true)) {
            extras += " " + extra;
        }
        throw GridUsageError("not expected:" + extras);
    } catch (const CLI::ArgumentMismatch& error) {
        throw GridUsageError(reworded(error.what()));
    } catch (const CLI::ParseError& error) {
        throw GridUsageError(error.what());
    }
    const GridAnalysis analysis =
        app.get_subcommand("quick")->parsed() ? GridAnalysis::QuickCheck : GridAnalysis::SpaceAd;
    return {CommandLineOutcome::Kind::Run, requestFrom(typed, analysis), {}};
}

std::vector<std::string> knownOptions() {
    CLI::App app("", ProgramName);
    Typed typed;
    describe(app, typed);
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands()) {
        for (const CLI::Option* option : command->get_options()) {
            for (const std::string& name : option->get_lnames()) {
                names.push_back("--" + name);
            }
        }
    }
    // std::unique drops neighbouring duplicates only, so the names are sorted first; the two
    // analyses share most of their options.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace responda
