#pragma once

// The codes the space ad keeps in its figures.

namespace responda {

// inquiryAdFlag while the ad seeks inquiries instead of sales.
inline constexpr int InquiryAd = 3;
// An ad is analysed as a mailing of this many pieces, so a number of orders over 1000
// is a response in percent.
inline constexpr int AdPieces = 100000;
inline constexpr int OrdersPerResponsePoint = 1000;
// optionChoice right after a reorder analysis: the results screen shows the reorder
// lines in place of the breakeven lines.
inline constexpr int ReorderChoice = 4;

} // namespace responda
