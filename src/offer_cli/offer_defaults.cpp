#include "offer_cli/offer_defaults.hpp"

#include "defaults/defaults_file.hpp"
#include "offer_cli/override_options.hpp"
#include "platform/posix_files.hpp"

#include <algorithm>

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
        DefaultValues typed{};
        readDefaults(*file, typed);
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

} // namespace

bool OfferDefaults::isOverridden(Figure DefaultValues::*field) const {
    return std::find(overridden.begin(), overridden.end(), field) != overridden.end();
}

OfferDefaults loadOfferDefaults(const OfferReading& reading) {
    OfferDefaults defaults = load(reading);
    DefaultValues fromFile = defaults.typed;
    try {
        normaliseDefaults(fromFile);
    } catch (const CalculationFailure& failure) {
        throw DefaultsFileProblem(readFailure(defaults.fileName, failure.what()));
    }
    for (const DefaultOverride& given : reading.overrides) {
        defaults.typed.*given.field = given.value;
        defaults.overridden.push_back(given.field);
    }
    requireSomeOrdersPaidIfGiven(reading, defaults);
    defaults.normalised = defaults.typed;
    try {
        normaliseDefaults(defaults.normalised);
    } catch (const CalculationFailure& failure) {
        throw UsageError("the defaults given on the command line are not valid: " +
                         std::string(failure.what()));
    }
    return defaults;
}

} // namespace responda
