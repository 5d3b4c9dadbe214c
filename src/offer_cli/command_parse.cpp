/*
 * Turns a companion's arguments into a run, help or version reading, and turns parse problems into
 * UsageError. requireCommandFirst checks the first word by itself, without the parser.
 * parseCommandLine lets the caller's option check speak first, then runs CLI11 and translates its
 * exceptions.
 */
#include "offer_cli/command_parse.hpp"

#include "offer_cli/unknown_options.hpp"
#include "offer_cli/value_list.hpp"

#include <algorithm>

namespace responda {

namespace {

// The parser's word for an option given twice, in the words of the other messages.
std::string reworded(std::string message) {
    static constexpr std::string_view parserWords = "At Most 1 required but received ";
    const std::size_t at = message.find(parserWords);
    if (at == std::string::npos) {
        return message;
    }
    // What follows the parser's phrase is the count: "--price: At Most 1 required but received 2"
    // becomes "--price: given 2 times; give it once".
    const std::string times = message.substr(at + parserWords.size());
    return message.substr(0, at) + "given " + times + " times; give it once";
}

} // namespace

bool asksForHelpOrVersion(const std::string& argument) {
    return argument == "-h" || argument == "--help" || argument == "--version";
}

void requireCommandFirst(const std::vector<std::string>& arguments, const CommandChoice& choice) {
    const std::string seeHelp = " (see " + std::string(choice.program) + " --help)";
    // Must come before front(), which is undefined on an empty vector.
    if (arguments.empty()) {
        throw UsageError(std::string(choice.saying) + ", then the options" + seeHelp);
    }
    const std::string& first = arguments.front();
    const auto& names = choice.names;
    if (std::find(names.begin(), names.end(), first) != names.end() ||
        asksForHelpOrVersion(first)) {
        return;
    }
    if (first.starts_with('-')) {
        // Cuts the value off, so "--price=5" is named as "--price"; with no '=' find gives npos
        // and the whole word stays.
        throw UsageError("unknown option " + first.substr(0, first.find('=')) + "; " +
                         std::string(choice.saying) + " first" + seeHelp);
    }
    const std::optional<std::string> meant = nearestWord(first, names);
    throw UsageError("\"" + first + "\" is not " + std::string(choice.kind) + ": " +
                     (meant ? "did you mean " + *meant + "?" : std::string(choice.saying)) +
                     seeHelp);
}

ParsedCommandLine parseCommandLine(CLI::App& app, const std::vector<std::string>& arguments,
                                   std::string_view help, KnownOptionsCheck requireKnown) {
    // One help or version request anywhere in the arguments skips the option check, so an unknown
    // option beside it does not hide the answer.
    if (std::none_of(arguments.begin(), arguments.end(), asksForHelpOrVersion)) {
        requireKnown(app, arguments);
    }
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // The handlers run from specific to general: the help, version, extras and mismatch exceptions
    // all derive from ParseError, which would swallow them if caught first.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {CommandLineKind::Help, std::string(help)};
    } catch (const CLI::CallForVersion& version) {
        return {CommandLineKind::Version, std::string(version.what()) + "\n"};
    } catch (const CLI::ExtrasError&) {
        std::string extras;
        // Passing true also gathers words left over inside subcommands, not just those of the app
        // itself.
        for (const std::string& extra : app.remaining(true)) {
            extras += " " + extra;
        }
        throw UsageError("not expected:" + extras);
    } catch (const CLI::ArgumentMismatch& error) {
        throw UsageError(reworded(error.what()));
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    return {};
}

} // namespace responda
