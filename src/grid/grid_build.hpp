#pragma once

// The grid worked out on the engine: each column's offer built as the interactive entry
// builds it and solved once, then evaluated at every row.

#include "grid/grid.hpp"

namespace responda {

// `defaults` as the loader leaves them: normalised, shares as fractions.
Grid buildGrid(const GridRequest& request, const DefaultValues& defaults);

} // namespace responda
