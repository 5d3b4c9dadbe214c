/*
 * Turns a mistyped long option into an error that suggests a known one. refuseUnknownOptions
 * gathers the command's names through longOptionsOf, hands the first argument that matches none of
 * them to nearestWord, and throws with its suggestion or a pointer to the help. nearestWord looks
 * for a single word the typed text begins, then falls back on editDistance.
 */
#include "offer_cli/unknown_options.hpp"

#include "offer_cli/value_list.hpp"

#include <algorithm>
#include <numeric>

namespace responda {

namespace {

// Counts the insertions, deletions and substitutions that turn a into b, keeping a single row of
// the table. Swapped letters cost two: "--cmp" to "--cpm" is 2.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten: it is the diagonal neighbour of the next column.
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::optional<std::string> nearestWord(std::string_view typed,
                                       const std::vector<std::string>& known) {
    // "--hold" is the start of "--hold-fulfillment" alone, though nearer "--help".
    const std::string start = std::string(typed) + "-";
    const auto begins = [&](const std::string& word) { return word.starts_with(start); };
    // With two or more such words the beginning decides nothing, and the distance does.
    if (std::count_if(known.begin(), known.end(), begins) == 1) {
        return *std::find_if(known.begin(), known.end(), begins);
    }
    // The dashes count: "--cmp" has 5 characters, 5 / 4 is 1, so the floor of 2 applies; 12
    // characters allow 3.
    const std::size_t nearEnough = std::max<std::size_t>(2, typed.size() / 4);
    std::optional<std::string> nearest;
    std::size_t best = nearEnough + 1;
    for (const std::string& word : known) {
        const std::size_t distance = editDistance(typed, word);
        // Strictly less, so of equally near words the earliest in `known` wins.
        if (distance < best) {
            best = distance;
            nearest = word;
        }
    }
    return nearest;
}

std::vector<std::string> longOptionsOf(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* option : command.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            // CLI11 gives long names without their dashes; they are put back to compare with
            // arguments as typed.
            names.push_back("--" + name);
        }
    }
    return names;
}

std::vector<std::string> longOptionsOfEveryCommand(const CLI::App& program) {
    std::vector<std::string> names;
    // Every subcommand, not only the parsed ones that get_subcommands() gives alone.
    for (const CLI::App* command : program.get_subcommands([](const CLI::App*) { return true; })) {
        const std::vector<std::string> ours = longOptionsOf(*command);
        names.insert(names.end(), ours.begin(), ours.end());
    }
    // unique drops only neighbouring duplicates, so the sort comes first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void refuseUnknownOptions(const CLI::App& command, const std::vector<std::string>& arguments,
                          std::string_view program) {
    const std::vector<std::string> known = longOptionsOf(command);
    for (const std::string& argument : arguments) {
        if (!argument.starts_with("--") || argument == "--") {
            continue;
        }
        // "--cmp=5" is looked up as "--cmp"; without a '=' the whole argument is the name.
        const std::string name = argument.substr(0, argument.find('='));
        if (std::find(known.begin(), known.end(), name) != known.end()) {
            continue;
        }
        const std::optional<std::string> meant = nearestWord(name, known);
        throw UsageError("unknown option " + name +
                         (meant ? "; did you mean " + *meant + "?"
                                : " (see " + std::string(program) + " --help)"));
    }
}

} // namespace responda
