#pragma once

// The arithmetic for callers other than the screens: one offer, every figure explicit,
// in; the breakeven or the figures at a response out. No shared figures are touched,
// so calls are independent; an arithmetic failure throws CalculationFailure from the
// call that met it. The screens run through the same solver and evaluation, so every
// caller agrees with them to the bit.

#include "core/figure.hpp"
#include "engine/breakeven_case.hpp"
#include "engine/catalog_cash.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/codes.hpp"

#include <optional>
#include <span>

namespace responda {

// Where the evaluation raises initial orders below one to one order, as each analysis
// does: Catalog Cash after splitting them, the others before the returned orders.
enum class OfferKind { Mailing, CatalogCash, SpaceAd };

// Every Quick Check result can be read per piece or as a percent response.
inline constexpr int QuickCheckPieces = 100000;

struct Offer {
    Figure quantityMailed{}; // pieces; a space ad is a mailing of 100,000
    Figure mediaCost{};      // quantity / 1000 x cost per thousand, or the cost of space
    Figure sellingPrice{};
    Figure fulfillmentCost{};
    Figure unpaidOrderCost{}; // fulfillment plus the collection effort
    Figure returnOrderCost{};
    Figure unpaidRatePct{};
    Figure returnRatePct{};
    Figure cardSalesShare{}; // fractions, already resolved from the defaults
    Figure cardPremiumShare{};
    OfferKind kind = OfferKind::Mailing;
};

// The offer of a Quick Check as its entry builds it from normalised defaults. As on
// the screens, the default card share and premium are taken only when the price is
// above the fulfillment cost (only then is a breakeven solved).
Offer quickCheckOffer(const BusinessDefaults& defaults, float costPerThousand, float sellingPrice);
// A Quick Check as the options menu goes on from its entry: option 4 sets the pieces
// (the media cost follows), then option 1, when given, the fulfillment cost in dollars.
struct QuickCheckTerms {
    float costPerThousand = 0.0f;
    float sellingPrice = 0.0f;
    float pieces = QuickCheckPieces;
    std::optional<float> heldFulfillmentCost;
};
Offer quickCheckOffer(const BusinessDefaults& defaults, const QuickCheckTerms& terms);
// The offer of a priced space ad as its entry builds it, with the ad's own unpaid and
// return rates as options 5 and 6 set them (0 at entry).
Offer spaceAdOffer(const BusinessDefaults& defaults, float spaceCost, float sellingPrice,
                   float unpaidRatePct, float returnRatePct);

// An offer with the response it is judged at, as an analysis of results already in
// hands it on.
struct JudgedOffer {
    Offer offer;
    float responsePct = 0.0f;
    // The gross sales the analysis brings, which its evaluations keep in place of their
    // own; none where they work them out.
    std::optional<float> keptGrossSales;
};

// Catalog Cash: the offer worked out from its six answers, judged at its actual
// response. Throws CalculationFailure where the answers leave a figure undefined.
JudgedOffer catalogCashOffer(const BusinessDefaults& defaults, const CatalogCashAnswers& answers);

// One mailing of Multiple Mailing as its questions take it: the percent basis asks the
// response and the returned and unpaid percents of the dollars, the number basis the
// orders, the paid orders and (unless all are paid) the returned orders.
struct MailingOfTheTotals {
    float pieces = 0.0f; // 0 ends the list, as Enter alone does
    float costPerThousand = 0.0f;
    float responsePct = 0.0f, returnPct = 0.0f, unpaidPct = 0.0f;
    float orders = 0.0f, paidOrders = 0.0f, returnedOrders = 0.0f;
    float amountPaid = 0.0f;
};

// Multiple Mailing: the mailings added up and handed on as one offer, as in a fresh run
// of the program. None where the screens would not run the analysis (no mailing, or
// none that costs anything). Throws CalculationFailure as the screens meet it.
std::optional<JudgedOffer> multipleMailingOffer(const BusinessDefaults& defaults, EntryBasis basis,
                                                std::span<const MailingOfTheTotals> mailings);

// The fulfillment cost per order set in dollars, as option 1 of the offer's options menu
// sets it: the unpaid-order cost follows it, as the solve that follows makes it follow
// (a space ad's too), and that solve takes the default card figures if the entry's did
// not.
Offer withHeldFulfillmentCost(const Offer& entered, const BusinessDefaults& defaults,
                              float fulfillmentCost);

struct Breakeven {
    BreakevenCase outcome = BreakevenCase::Reached; // never Failed: a failure throws
    Figure orders{};      // initial orders at breakeven, as the solver left them
    Figure responsePct{}; // after the cap
    Figure paidOrders{}, paidRevenue{}, totalCosts{};
};

// Throws CalculationFailure on an arithmetic failure.
Breakeven solveOffer(const Offer& offer);

// The figures at a response in percent, as the results screens evaluate a typed
// response. Throws CalculationFailure on an arithmetic failure.
Evaluation evaluateOffer(const Offer& offer, float responsePct);

// The space ad's orders question: a number of orders as the response it stands for.
float spaceAdResponseForOrders(float orders);
// The breakeven orders as the space ad's screens show them (its order rounding).
Figure spaceAdBreakevenOrdersShown(const Breakeven& breakeven);

// Whether an ad's own unpaid and returned rates, in percent, leave any order paid.
bool leavesOrdersPaid(float unpaidRatePct, float returnRatePct);

// Figures of an evaluation that a table of offers shows besides the screens' own: the
// profit on a thousand pieces, and the R.O.I. with the sign of the profit (the screens
// show a loss's as a positive percent).
Figure profitPerThousandPieces(const Evaluation& e);
Figure signedRoiPct(const Evaluation& e);

} // namespace responda
