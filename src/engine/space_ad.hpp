#pragma once

// The space ad's arithmetic on the working figures: an ad is a mailing of AdPieces
// pieces whose media cost is the cost of space.

#include "engine/computation.hpp"
#include "model/default_values.hpp"
#include "model/mailing_analysis.hpp"

namespace responda {

// The ad's evaluation: its orders raised to one before the returned orders are taken.
inline constexpr EvaluationOptions spaceAdEvaluation{.kind = OfferKind::SpaceAd};

// The cost of space as a cost per thousand of the ad's pieces.
Figure costPerThousandOfSpace(Figure spaceCost);

// A priced ad as entered: the fulfillment cost from the defaults, no unpaids or returns.
void setUpPricedAdFigures(MailingAnalysis& m, const DefaultValues& defaults);
// An ad that seeks inquiries: tiny stand-ins for price and fulfillment keep the margin
// positive and every division defined; the response is the cost of space in orders.
void setUpInquiryAdFigures(MailingAnalysis& m);

// Sets the margin, the cost of an unpaid order and priceBelowFulfillment; true when the
// breakeven is to be solved
// (the solver itself sets the flag for a price equal to the fulfillment cost).
bool spaceAdBreakevenSought(MailingAnalysis& m);

// The breakeven orders and the initial orders as the ad's screens and report show them,
// with the fraction the rounding looked at.
void roundBreakevenOrdersShown(MailingAnalysis& m);
void roundInitialOrdersShown(MailingAnalysis& m);

// A breakeven of a fraction of an order counts as one order from here on; the rounding
// for display has already been made, so it still shows 0.
void liftBreakevenToOneOrder(MailingAnalysis& m);

} // namespace responda
