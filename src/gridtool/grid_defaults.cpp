/*
 * Supplies a grid with its default values in two forms, as typed and normalised. load chooses the
 * source and reads it through readFile where that is a file; gridDefaults then normalises the
 * loaded values by themselves and, after that, once more with the overrides applied. The two
 * passes decide who is blamed for bad values: the file in the first, the command line in the
 * second.
 */
#include "gridtool/grid_defaults.hpp"

#include "defaults/defaults_file.hpp"
#include "platform/posix_files.hpp"

namespace responda {

namespace {

struct Loaded {
    DefaultValues typed;
    DefaultsOrigin origin;
};

std::string readFailure(const std::string& name, std::string_view reason) {
    return "cannot read the default values in " + name + ": " + std::string(reason);
}

// Null when there is no such file.
std::optional<DefaultValues> readFile(const std::string& name) {
    try {
        const auto file = openForReading(name);
        // A missing file is not an error at this level, as the two callers differ: the current
        // folder falls back on the built-in averages, a named file is refused.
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

Loaded load(const GridRequest& request) {
    switch (request.defaultsSource) {
    case DefaultsSource::BuiltIn:
        return {builtInDefaults(), DefaultsOrigin::BuiltIn};
    case DefaultsSource::NamedFile: {
        const std::optional<DefaultValues> typed = readFile(request.defaultsFile);
        if (!typed) {
            throw DefaultsFileProblem(
                readFailure(request.defaultsFile, "No such file or directory"));
        }
        // A file asked for by name must supply the values, so there is no falling back on the
        // averages here as there is for RSP.INI.
        if (isFirstRun(*typed)) {
            throw DefaultsFileProblem(request.defaultsFile + " holds no default values");
        }
        return {*typed, DefaultsOrigin::NamedFile};
    }
    case DefaultsSource::CurrentFolder:
        break;
    }
    const std::optional<DefaultValues> typed = readFile(DefaultsFileName);
    if (!typed) {
        return {builtInDefaults(), DefaultsOrigin::NoRspIni};
    }
    // The interactive program would ask for the defaults here; a grid takes the averages
    // the questionnaire offers.
    if (isFirstRun(*typed)) {
        return {builtInDefaults(), DefaultsOrigin::RspIniHasNone};
    }
    return {*typed, DefaultsOrigin::RspIni};
}

std::string fileNameOf(const GridRequest& request, DefaultsOrigin origin) {
    return origin == DefaultsOrigin::NamedFile ? request.defaultsFile : DefaultsFileName;
}

} // namespace

GridDefaults gridDefaults(const GridRequest& request) {
    const Loaded loaded = load(request);
    // normaliseDefaults changes its argument, so this copy serves only as a check and the typed
    // values stay as they were. An override cannot rescue a bad value in the file, since the file
    // is judged first.
    DefaultValues fromFile = loaded.typed;
    try {
        normaliseDefaults(fromFile);
    } catch (const CalculationFailure& failure) {
        throw DefaultsFileProblem(readFailure(fileNameOf(request, loaded.origin), failure.what()));
    }
    // The overrides go onto the typed values, not the normalised ones, as they are typed figures
    // too; the result is then normalised as a whole.
    GridDefaults defaults{withOverrides(loaded.typed, loaded.origin, request.defaultsFile, request),
                          {}};
    defaults.normalised = defaults.inUse.typed;
    try {
        normaliseDefaults(defaults.normalised);
    } catch (const CalculationFailure& failure) {
        throw GridUsageError("the defaults given on the command line are not valid: " +
                             std::string(failure.what()));
    }
    return defaults;
}

} // namespace responda
