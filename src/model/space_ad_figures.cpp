/*
 * Sets the reorder figures aside while a whole-struct assignment clears the rest.
 */
#include "model/space_ad_figures.hpp"

namespace responda {

void resetSpaceAdFigures(SpaceAdFigures& s) {
    const ReorderFigures reorder = s.reorder;
    s = SpaceAdFigures{};
    s.reorder = reorder;
}

} // namespace responda
