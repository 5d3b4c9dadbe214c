#pragma once

// The one home of the codes that steer screens and computation. Each is stored in a
// figure of MailingAnalysis, like every other number of the program, so each enum
// comes with `code` to store it and `==` to test a stored figure against it. A menu
// of its own gets an enum of its own beside these.

#include "core/figure.hpp"

#include <concepts>

namespace responda {

// The main-menu choices, kept in menuChoice.
enum class MainMenuChoice {
    None = 0,
    QuickCheck = 1,
    CatalogCash = 2,
    SpaceAd = 3,
    MultipleMailing = 4,
    ChangeDefaults = 5,
    Help = 6,
    Exit = 7,
};

// The choices of the mailing options menu, kept in optionChoice until the computation
// or the screens it steers have acted on them.
enum class MailingOption {
    None = 0, // Enter alone: the results again
    FulfillmentCost = 1,
    SellingPrice = 2,
    CostPerThousand = 3,
    QuantityMailed = 4,
    UnpaidRate = 5,
    ReturnRate = 6,
    BothRates = 7,
    // The solver keeps the unpaid order's cost this choice sets, and prepareFromPrice the
    // rates; an analysis handed over with its own cost and rates takes this choice too.
    UnpaidOrReturnCost = 8,
    CurrentValues = 9,
    CostTotals = 10,
    MainMenu = 11,
    Report = 12,
    CardSalesShare = 13,
    CardPremium = 14,
    TargetCostPerCustomer = 15,
};

// The answers of the cost sub-menu of options menu choice 8, kept in costChangeChoice;
// any answer but the return cost changes the collection cost.
enum class CostChange {
    CollectionCost = 1,
    ReturnCost = 2,
};

// How the entered results are counted, kept in entryBasis.
enum class EntryBasis {
    None = 0,
    PercentResponse = 1, // Multiple Mailing
    NumberOfOrders = 2,  // Multiple Mailing, and always Catalog Cash
};

// Whether the first results screen of a visit has shown its breakeven totals, kept in
// firstResultsShown.
enum class FirstResults {
    NotShown = 0,
    Shown = 2,
};

// The closing answer of Multiple Mailing, kept in mmRunChoice; any answer but the main
// menu runs the analysis.
enum class MultipleMailingRun {
    RunAnalysis = 1,
    MainMenu = 2,
};

// The choices of the space ad options menu, kept in optionChoice. 10 is not on the menu
// and acts as 9.
enum class SpaceAdOption {
    None = 0, // Enter alone: the results again, not evaluated
    FulfillmentCost = 1,
    SellingPrice = 2,
    CostOfSpace = 3,
    // Also marks a reorder analysis just made: the results show the reorder lines in
    // place of the breakeven lines.
    ReorderAnalysis = 4,
    UnpaidRate = 5,
    ReturnRate = 6,
    BothRates = 7,
    UnpaidOrReturnCost = 8,
    FollowUpMailing = 9,
    FollowUpMailingToo = 10,
    MainMenu = 11,
    Report = 12,
    CardSalesShare = 13,
    CardPremium = 14,
};

// What the space ad analyses, kept in inquiryAdFlag.
enum class AdKind {
    Priced = 0,
    Inquiry = 3, // no selling price: the ad seeks inquiries
};

// The first-run choice of the defaults questionnaire: its own answers or the built-in
// averages.
enum class FirstRunChoice {
    OwnValues = 1,
    BuiltIn = 2,
};

template <typename T>
concept FigureCode = std::same_as<T, MainMenuChoice> || std::same_as<T, MailingOption> ||
    std::same_as<T, CostChange> || std::same_as<T, EntryBasis> || std::same_as<T, FirstResults> ||
    std::same_as<T, MultipleMailingRun> || std::same_as<T, FirstRunChoice> ||
    std::same_as<T, SpaceAdOption> || std::same_as<T, AdKind>;

// The code as it is stored in a figure.
template <FigureCode Code> constexpr Figure code(Code c) {
    return Figure(static_cast<int>(c));
}

template <FigureCode Code> constexpr bool operator==(Figure stored, Code c) {
    return stored.value() == code(c).value();
}

} // namespace responda
