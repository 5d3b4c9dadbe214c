#pragma once

// An ad is analysed as a mailing of this many pieces whose media cost is the cost of
// space, so a number of orders over 1000 is a response in percent.

namespace responda {

inline constexpr int AdPieces = 100000;
inline constexpr int OrdersPerResponsePoint = 1000;

} // namespace responda
