#pragma once

// The defaults a grid is worked out on: read (never written) from RSP.INI in the
// current folder or the file named, or the built-in averages; then the command line's
// overrides.

#include "grid/grid_request.hpp"
#include "grid/grid_title.hpp"

#include <stdexcept>

namespace responda {

// The defaults file cannot be read or is not valid: the reason, in one line.
class DefaultsFileProblem : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct GridDefaults {
    DefaultsInUse inUse;      // as typed, for the title block
    DefaultValues normalised; // for the computation
};

// Throws DefaultsFileProblem for the file, GridUsageError when the overrides make the
// defaults invalid.
GridDefaults gridDefaults(const GridRequest& request);

} // namespace responda
