#include "offer_cli/offer_defaults.hpp"

#include "defaults/defaults_file.hpp"
#include "engine/normalise_defaults.hpp"
#include "offer_cli/override_options.hpp"
#include "platform/posix_files.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace responda {

namespace {

std::string readFailure(const std::string& name, std::string_view reason) {
    return "cannot read the default values in " + name + ": " + std::string(reason);
}

// Null when there is no such file.
std::optional<DefaultValues> readFile(const std::string& name) {
    try {
        const auto file = openForReading(name);
        if (!file) {
            return std::nullopt;
        }
        const DefaultValues typed = readDefaults(*file);
        file->close();
        return typed;
    } catch (const PlatformError& failure) {
        throw DefaultsFileProblem(readFailure(name, failure.what()));
    }
}

OfferDefaults builtIn(BuiltInBecause because) {
    OfferDefaults d;
    d.typed = builtInDefaults();
    d.source = DefaultsSource::BuiltIn;
    d.builtInBecause = because;
    return d;
}

OfferDefaults load(const OfferReading& reading) {
    switch (reading.defaultsAsked) {
    case DefaultsSource::BuiltIn:
        return builtIn(BuiltInBecause::Asked);
    case DefaultsSource::NamedFile: {
        const std::optional<DefaultValues> typed = readFile(reading.defaultsFile);
        if (!typed) {
            throw DefaultsFileProblem(
                readFailure(reading.defaultsFile, "No such file or directory"));
        }
        if (isFirstRun(*typed)) {
            throw DefaultsFileProblem(reading.defaultsFile + " holds no default values");
        }
        OfferDefaults d;
        d.typed = *typed;
        d.source = DefaultsSource::NamedFile;
        d.fileName = reading.defaultsFile;
        return d;
    }
    case DefaultsSource::RspIni:
        break;
    }
    const std::optional<DefaultValues> typed = readFile(DefaultsFileName);
    if (!typed) {
        return builtIn(BuiltInBecause::NoRspIni);
    }
    // The interactive program would ask for the defaults here; a companion takes the
    // averages the questionnaire offers.
    if (isFirstRun(*typed)) {
        return builtIn(BuiltInBecause::RspIniHoldsNone);
    }
    OfferDefaults d;
    d.typed = *typed;
    d.source = DefaultsSource::RspIni;
    d.fileName = DefaultsFileName;
    return d;
}

// Rates given on the command line that leave no order paid; the same figures read from a
// file go on, as the interactive program takes them.
void requireSomeOrdersPaidIfGiven(const OfferReading& reading, const OfferDefaults& defaults) {
    const bool given = defaults.isOverridden(&DefaultValues::unpaidPct) ||
                       defaults.isOverridden(&DefaultValues::returnPct);
    if (reading.analysis == OfferAnalysis::QuickCheck && given) {
        requireSomeOrdersPaid(defaults.typed.unpaidPct.value(), defaults.typed.returnPct.value());
    }
}

// A value the questionnaire's figures cannot hold for an offer: a rate outside 0 to 100
// percent, a cost below 0.
bool outOfRange(const OverrideOption& option, float value) {
    return value < 0.0f || (option.kind == OverrideKind::Rate && value > 100.0f);
}

// What the file holds that the interactive program would take as it stands, but a
// planner would want to know: a short file, values no offer can have among those the
// analysis reads.
std::vector<std::string> fileWarnings(const OfferDefaults& defaults, OfferAnalysis analysis) {
    std::vector<std::string> warnings;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(defaults.fileName, error);
    if (!error && size < DefaultsFileSize) {
        warnings.push_back(defaults.fileName + " holds " + std::to_string(size) +
                           " bytes, fewer than the " + std::to_string(DefaultsFileSize) +
                           " of a defaults file: the values it lacks read as 0");
    }
    std::string strange;
    for (const OverrideOption& option : overrideOptions) {
        const float value = (defaults.typed.*option.field).value();
        if (readBy(option, analysis) && outOfRange(option, value)) {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, value).ptr;
            strange += (strange.empty() ? "" : ", ") + std::string(option.name + 2) + " " +
                       std::string(text, end);
        }
    }
    if (!strange.empty()) {
        warnings.push_back(defaults.fileName + " holds values no offer can have (" + strange +
                           "); the figures go on from them as the interactive program takes "
                           "them");
    }
    return warnings;
}

} // namespace

bool OfferDefaults::isOverridden(Figure DefaultValues::*field) const {
    return std::find(overridden.begin(), overridden.end(), field) != overridden.end();
}

OfferDefaults loadOfferDefaults(const OfferReading& reading) {
    OfferDefaults defaults = load(reading);
    // The file's own values are normalised once on their own, only to see that they
    // can be, so that a fault of the file is not blamed on the command line.
    try {
        normaliseDefaults(defaults.typed);
    } catch (const CalculationFailure& failure) {
        throw DefaultsFileProblem(readFailure(defaults.fileName, failure.what()));
    }
    for (const DefaultOverride& given : reading.overrides) {
        defaults.typed.*given.field = given.value;
        defaults.overridden.push_back(given.field);
    }
    // After the overrides: a value the command line replaced is not warned of.
    if (defaults.source != DefaultsSource::BuiltIn) {
        defaults.warnings = fileWarnings(defaults, reading.analysis);
    }
    requireSomeOrdersPaidIfGiven(reading, defaults);
    try {
        defaults.normalised = normaliseDefaults(defaults.typed);
    } catch (const CalculationFailure& failure) {
        throw UsageError("the defaults given on the command line are not valid: " +
                         std::string(failure.what()));
    }
    return defaults;
}

} // namespace responda
