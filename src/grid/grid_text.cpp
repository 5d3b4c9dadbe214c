/*
 * Turns the grid's figures into text, in plain decimals for the CSV and through pictures for
 * people. The functions for people choose a picture by analysis, figure and, for profit, by size
 * and sign, and signedPicture adds the brackets of a loss. Both breakeven functions look at the
 * state before the value, and breakevenNote explains the words that can stand in place of a
 * number.
 */
#include "grid/grid_text.hpp"

#include "core/decimal_digits.hpp"
#include "core/picture.hpp"
#include "offer_cli/breakeven_state.hpp"

#include <cmath>
#include <string_view>

namespace responda {

namespace {

// The long form has its own constants for money and R.O.I. places; change them together, or the
// two CSV forms will round differently.
constexpr int CentPlaces = 2;
constexpr int RoiPlaces = 3;
constexpr int ResponsePlaces = 4;

// The magnitude through the picture, a loss in brackets.
std::string signedPicture(std::string_view picture, float value, std::string_view unit = "") {
    // The picture gets the magnitude alone, and the unit is added before the brackets, so a
    // negative percentage has its % inside them.
    const std::string shown = fittedPicture(picture, std::fabs(value)) + std::string(unit);
    // The sign is taken from the value, not from the rounded text: a loss that rounds to zero
    // still gets brackets, while negative zero does not.
    return value < 0.0f ? "(" + shown + ")" : shown;
}

// The pictures of the mailing results screen and of the space ad's results screen,
// tier by tier, as their money figures are drawn there.
std::string_view mailingProfitPicture(float magnitude, bool loss) {
    // The limits are inclusive, and a loss has more tiers than a profit: a loss of 25,000 passes
    // the 9,999 limit and takes "$$##,###", while a loss of 100,000 takes "$$###,###".
    if (!loss) {
        return magnitude <= 99999.0f ? "$$##,###" : "$$##,###,###";
    }
    if (magnitude <= 9999.0f) {
        return "$$#,###";
    }
    if (magnitude <= 99999.0f) {
        return "$$##,###";
    }
    return magnitude <= 999999.0f ? "$$###,###" : "$$##,###,###";
}

std::string_view spaceAdProfitPicture(float magnitude, bool loss) {
    if (!loss) {
        return magnitude <= 99999.0f ? "$$##,###.##" : "$$##,###,###.##";
    }
    return magnitude <= 9999.0f ? "$$#,###.##" : "$$###,###.##";
}

std::string_view profitPicture(OfferAnalysis analysis, float value) {
    const float magnitude = std::fabs(value);
    return analysis == OfferAnalysis::QuickCheck ? mailingProfitPicture(magnitude, value < 0.0f)
                                                 : spaceAdProfitPicture(magnitude, value < 0.0f);
}

} // namespace

std::string csvCell(GridFigure figure, float value) {
    return fixedDecimals(value, figure == GridFigure::Roi ? RoiPlaces : CentPlaces);
}

std::string csvBreakeven(OfferAnalysis analysis, const ColumnBreakeven& breakeven) {
    switch (breakeven.state) {
    case BreakevenCase::Reached:
        break;
    case BreakevenCase::Failed:
        return "error";
    // Any state but Reached and Failed reads "none", and so would a state added to the enumeration
    // later.
    default:
        return "none";
    }
    if (analysis == OfferAnalysis::SpaceAd) {
        return fixedDecimals(breakeven.value, 0);
    }
    return fixedDecimals(breakeven.value, ResponsePlaces);
}

std::string shownCell(OfferAnalysis analysis, GridFigure figure, float value) {
    switch (figure) {
    case GridFigure::Profit:
        return signedPicture(profitPicture(analysis, value), value);
    case GridFigure::Roi:
        return signedPicture("###.###", value, "%");
    case GridFigure::PerOrder:
    case GridFigure::CostPerOrder:
        return signedPicture(analysis == OfferAnalysis::QuickCheck ? "$$###.##" : "$$#,###.##",
                             value);
    case GridFigure::ProfitPerThousand:
        return signedPicture("$$#,###.##", value);
    }
    return {};
}

std::string shownHeading(OfferAnalysis analysis, GridColumns across, float value) {
    // The cost of space is shown in whole dollars; a price or a cost per thousand keeps its cents.
    const bool spaceCost = analysis == OfferAnalysis::SpaceAd && across == GridColumns::Cost;
    return fittedPicture(spaceCost ? "$$###,###,###" : "$$###,###.##", value);
}

std::string shownBreakeven(OfferAnalysis analysis, const ColumnBreakeven& breakeven) {
    // The value is used only when breakeven is reached; otherwise the state's name takes its
    // place.
    if (breakeven.state != BreakevenCase::Reached) {
        return std::string(breakevenStateName(breakeven.state));
    }
    if (analysis == OfferAnalysis::QuickCheck) {
        return fittedPicture("###.####", breakeven.value);
    }
    return fittedPicture("###,###,###", breakeven.value);
}

// An empty note means there is nothing to explain, and breakevenNotes skips it. The "error" that
// opens the Failed note is also the word textColumn writes for a failed cell, so the two must stay
// alike.
std::string breakevenNote(OfferAnalysis analysis, BreakevenCase state) {
    switch (state) {
    case BreakevenCase::Reached:
        break;
    case BreakevenCase::PriceNotAboveFulfillment:
        return "never: with the selling price not above the fulfillment cost, it never "
               "breaks even";
    case BreakevenCase::Impossible:
        return "impossible: the unpaid and returned orders and the card premium take all "
               "the paid orders' margin";
    case BreakevenCase::BeyondReach:
        return analysis == OfferAnalysis::QuickCheck
                   ? "no hope: breakeven lies beyond a response of 1,800 percent"
                   : "no hope: breakeven lies beyond 1,800,000 orders";
    case BreakevenCase::Failed:
        return "error: the arithmetic fails there (a division by zero or an overflow); a "
               "column all error is an entry the interactive program throws away";
    }
    return {};
}

} // namespace responda
