#include "grid/grid_command_line.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace responda {

namespace {

constexpr const char* ProgramName = "responda-grid";
constexpr const char* DefaultResponses = "0.5:3:0.5";
constexpr const char* DefaultOrders = "50:500:50";

struct OverrideOption {
    const char* name;
    Figure DefaultValues::*field;
    const char* help;
};

// In the order the questionnaire asks them.
constexpr std::array<OverrideOption, 11> overrideOptions{{
    {"--margin-pct", &DefaultValues::profitMarginPct, "average profit margin, percent of sales"},
    {"--unpaid-pct", &DefaultValues::unpaidPct, "percent of orders never paid"},
    {"--return-cost", &DefaultValues::returnCostPerOrder, "cost of a returned order, dollars"},
    {"--fulfillment-pct", &DefaultValues::fulfillmentPctOfPrice,
     "fulfillment cost, percent of the selling price"},
    {"--mail-cost", &DefaultValues::mailCostPerThousand, "mailing cost per thousand, dollars"},
    {"--fulfillment-cost", &DefaultValues::fulfillmentCostPerOrder,
     "fulfillment cost per order, dollars"},
    {"--collect-cost", &DefaultValues::collectCostPerUnpaid,
     "cost of trying to collect an unpaid order, dollars"},
    {"--return-pct", &DefaultValues::returnPct, "percent of orders returned"},
    {"--average-order", &DefaultValues::averageOrder, "average order, dollars"},
    {"--card-sales-pct", &DefaultValues::creditCardSalesPct, "percent of sales paid by credit card"},
    {"--card-premium-pct", &DefaultValues::creditCardPremiumPct,
     "card premium, percent of card sales"},
}};

bool isAdRate(const OverrideOption& option) {
    return option.field == &DefaultValues::unpaidPct || option.field == &DefaultValues::returnPct;
}

// The texts the options hold after parsing, by option name.
struct Typed {
    std::string cost, price, rows, figure = "profit", defaultsFile;
    bool builtin = false, csv = false, chart = false;
    std::map<std::string, std::string> figures; // the overrides and the ad's rates
};

void addCommonOptions(CLI::App& command, Typed& typed, GridAnalysis analysis) {
    command.add_option("--figure", typed.figure,
                       "what each cell shows: profit (the default: the profit or loss of the "
                       "whole mailing or ad), roi (R.O.I. percent) or per-order (profit per "
                       "paid order, negative for a loss)")
        ->check(CLI::IsMember({"profit", "roi", "per-order"}));
    auto* file = command.add_option("--defaults", typed.defaultsFile,
                                    "read the defaults from FILE instead of RSP.INI in the "
                                    "current folder");
    file->type_name("FILE");
    command.add_flag("--builtin", typed.builtin, "take the built-in averages as the defaults")
        ->excludes(file);
    for (const OverrideOption& option : overrideOptions) {
        const bool adRate = analysis == GridAnalysis::SpaceAd && isAdRate(option);
        std::string help = option.help;
        if (adRate) {
            help = std::string("the ad's own ") + option.help + " (0 unless given)";
        }
        command.add_option(option.name, typed.figures[option.name], help)->type_name("NUMBER");
    }
    auto* csv = command.add_flag("--csv", typed.csv, "the table as comma-separated values");
    command.add_flag("--chart", typed.chart, "the figure drawn against the rows, one line a column")
        ->excludes(csv);
}

CLI::App& addQuick(CLI::App& app, Typed& typed) {
    CLI::App& quick = *app.add_subcommand("quick", "a Quick Check: a mailing of 100,000 pieces");
    quick.add_option("--cpm", typed.cost, "cost per thousand pieces mailed, dollars")
        ->type_name("LIST")
        ->required();
    quick.add_option("--price", typed.price, "selling price, dollars")
        ->type_name("LIST")
        ->required();
    quick
        .add_option("--response", typed.rows,
                    std::string("responses in percent, the rows (default ") + DefaultResponses +
                        ")")
        ->type_name("LIST");
    addCommonOptions(quick, typed, GridAnalysis::QuickCheck);
    return quick;
}

CLI::App& addSpace(CLI::App& app, Typed& typed) {
    CLI::App& space = *app.add_subcommand("space", "a space ad");
    space.add_option("--space-cost", typed.cost, "cost of space, dollars")
        ->type_name("LIST")
        ->required();
    space.add_option("--price", typed.price, "selling price, dollars")
        ->type_name("LIST")
        ->required();
    space
        .add_option("--orders", typed.rows,
                    std::string("numbers of orders received, the rows (default ") +
                        DefaultOrders + ")")
        ->type_name("LIST");
    addCommonOptions(space, typed, GridAnalysis::SpaceAd);
    return space;
}

const char* const HelpFooter = R"(
LIST is comma-separated items, each a plain decimal or a range FROM:TO:STEP
(FROM, FROM+STEP, ... up to TO). Either the cost or the price takes several
values, one column each; the other takes one. Percents are typed as percents
(2.5 for 2.5 percent); no $, % or thousands separators.

Defaults come from RSP.INI in the current folder when it holds values, else the
built-in averages; --defaults FILE or --builtin choose otherwise, and each of the
eleven can be overridden. In a space ad --unpaid-pct and --return-pct set the
ad's own rates, which start at 0. The program never writes a file.

Exit status: 0 done, 1 the defaults file cannot be read or is not valid,
2 a problem with the command line.
)";

std::string fullHelp(CLI::App& app) {
    std::string text = app.help("", CLI::AppFormatMode::All);
    return text;
}

void requireAboveZero(const std::vector<GridValue>& values, const char* option,
                      const char* what) {
    for (const GridValue& value : values) {
        if (!(value.value > 0.0f)) {
            throw GridUsageError(std::string(option) + ": " + value.text + " is not above 0 (" +
                                 what + ")");
        }
    }
}

void requireNotBelowZero(const std::vector<GridValue>& values, const char* option,
                         const char* what) {
    for (const GridValue& value : values) {
        if (value.value < 0.0f) {
            throw GridUsageError(std::string(option) + ": " + value.text + " is below 0 (" +
                                 what + ")");
        }
    }
}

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
    if (costs.size() > 1 && prices.size() > 1) {
        throw GridUsageError(std::string(costOption) +
                             " and --price both have several values: give several to one only");
    }
    request.columns = costs.size() > 1 ? GridColumns::Cost : GridColumns::Price;
    request.fixed = request.columns == GridColumns::Cost ? prices.front() : costs.front();
    request.across = request.columns == GridColumns::Cost ? std::move(costs) : std::move(prices);

    const std::string rows = typed.rows.empty() ? (quick ? DefaultResponses : DefaultOrders)
                                                : typed.rows;
    request.rows = parseValueList(rows, rowsOption);
    requireAboveZero(request.rows, rowsOption,
                 quick ? "a response must be above 0 percent" : "a number of orders must be above 0");

    request.figure = typed.figure == "roi"         ? GridFigure::Roi
                     : typed.figure == "per-order" ? GridFigure::PerOrder
                                                   : GridFigure::Profit;
    request.output = typed.csv ? GridOutput::Csv : typed.chart ? GridOutput::Chart : GridOutput::Table;
    if (typed.builtin) {
        request.defaultsSource = DefaultsSource::BuiltIn;
    } else if (!typed.defaultsFile.empty()) {
        request.defaultsSource = DefaultsSource::NamedFile;
        request.defaultsFile = typed.defaultsFile;
    }
    for (const OverrideOption& option : overrideOptions) {
        const std::string& text = typed.figures.at(option.name);
        if (text.empty()) {
            continue;
        }
        const float value = parseSingleValue(text, option.name).value;
        if (!quick && isAdRate(option)) {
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

} // namespace

CommandLineOutcome readCommandLine(const std::vector<std::string>& arguments) {
    CLI::App app("The profit of an offer across responses and prices, from the same model as "
                 "the interactive program.",
                 ProgramName);
    app.set_version_flag("--version", std::string(ProgramName) + " " + RESPONDA_VERSION,
                         "print the version and exit");
    app.set_help_flag("-h,--help", "print this help and exit");
    app.require_subcommand(1);
    app.footer(HelpFooter);
    Typed typed;
    CLI::App& quick = addQuick(app, typed);
    addSpace(app, typed);

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {CommandLineOutcome::Kind::Help, {}, fullHelp(app)};
    } catch (const CLI::CallForVersion& version) {
        return {CommandLineOutcome::Kind::Version, {}, std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError& error) {
        throw GridUsageError(error.what());
    }
    const GridAnalysis analysis = quick.parsed() ? GridAnalysis::QuickCheck : GridAnalysis::SpaceAd;
    return {CommandLineOutcome::Kind::Run, requestFrom(typed, analysis), {}};
}

} // namespace responda
