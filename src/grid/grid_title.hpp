#pragma once

// The title block above the table or chart: the analysis, the figure shown, the fixed
// offer figures and every assumption used, each with where it came from.

#include "grid/grid_request.hpp"

#include <string>
#include <vector>

namespace responda {

enum class DefaultsOrigin {
    RspIni,        // RSP.INI in the current folder
    RspIniHasNone, // RSP.INI is there but holds no values: the built-in averages
    NoRspIni,      // no RSP.INI: the built-in averages
    NamedFile,     // --defaults FILE
    BuiltIn,       // --builtin
};

struct DefaultsInUse {
    DefaultValues typed; // as typed in the questionnaire, the overrides applied
    DefaultsOrigin origin = DefaultsOrigin::NoRspIni;
    std::string fileName; // with NamedFile
    std::vector<Figure DefaultValues::*> overridden;
};

// The defaults with the command line's overrides applied, as typed.
DefaultsInUse withOverrides(DefaultValues typed, DefaultsOrigin origin, std::string fileName,
                            const GridRequest& request);

std::string renderTitle(const GridRequest& request, const DefaultsInUse& defaults, int width);

} // namespace responda
