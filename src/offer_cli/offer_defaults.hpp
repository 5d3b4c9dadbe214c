#pragma once

// The defaults an offer is worked out on: read (never written) from RSP.INI in the
// current folder or the file named, or the built-in averages; then the command line's
// overrides.

#include "model/business_defaults.hpp"
#include "offer_cli/offer_options.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace responda {

// The defaults file cannot be read or is not valid: the reason, in one line.
class DefaultsFileProblem : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Why the built-in averages were taken.
enum class BuiltInBecause { Asked, NoRspIni, RspIniHoldsNone };

struct OfferDefaults {
    DefaultValues typed;         // as typed in the questionnaire, the overrides applied
    BusinessDefaults normalised; // for the engine
    DefaultsSource source = DefaultsSource::BuiltIn;
    BuiltInBecause builtInBecause = BuiltInBecause::Asked; // with BuiltIn
    std::string fileName;                                  // with NamedFile
    std::vector<Figure DefaultValues::*> overridden;
    // Warnings about the file the figures go on from, one line each.
    std::vector<std::string> warnings;

    bool isOverridden(Figure DefaultValues::*field) const;
};

// Throws DefaultsFileProblem for the file, UsageError when the overrides make the
// defaults invalid.
OfferDefaults loadOfferDefaults(const OfferReading& reading);

} // namespace responda
