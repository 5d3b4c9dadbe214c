#pragma once

// The one home of the codes that steer screens and computation. An answer is typed as
// a number, so each enum comes with `code`, the number that chooses it, `==` to test a
// typed answer against it, and (for the choices the screens keep) `choiceNamed`, the
// choice a typed answer names. A menu of its own gets an enum of its own beside these.

#include "core/figure.hpp"

#include <concepts>

namespace responda {

// The main-menu choices.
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

// The choices of the mailing options menu.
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

// The answers of the cost sub-menu of options menu choice 8; any answer but the return
// cost changes the collection cost.
enum class CostChange {
    CollectionCost = 1,
    ReturnCost = 2,
};

// How the entered results are counted.
enum class EntryBasis {
    None = 0,
    PercentResponse = 1, // Multiple Mailing
    NumberOfOrders = 2,  // Multiple Mailing, and always Catalog Cash
};

// The closing answer of Multiple Mailing; any answer but the main menu runs the
// analysis.
enum class MultipleMailingRun {
    RunAnalysis = 1,
    MainMenu = 2,
};

// The choices of the space ad options menu. 10 is not on the menu and acts as 9.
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

// The first-run choice of the defaults questionnaire: its own answers or the built-in
// averages.
enum class FirstRunChoice {
    OwnValues = 1,
    BuiltIn = 2,
};

template <typename T>
concept FigureCode = std::same_as<T, MainMenuChoice> || std::same_as<T, MailingOption> ||
    std::same_as<T, CostChange> || std::same_as<T, EntryBasis> ||
    std::same_as<T, MultipleMailingRun> || std::same_as<T, FirstRunChoice> ||
    std::same_as<T, SpaceAdOption>;

// The code as it is stored in a figure.
template <FigureCode Code> constexpr Figure code(Code c) {
    return Figure(static_cast<int>(c));
}

template <FigureCode Code> constexpr bool operator==(Figure stored, Code c) {
    return stored.value() == code(c).value();
}

// The choices a screen keeps, numbered from None (0) to their last.
template <typename Code> constexpr Code LastChoice = Code::None;
template <> inline constexpr MainMenuChoice LastChoice<MainMenuChoice> = MainMenuChoice::Exit;
template <>
inline constexpr MailingOption LastChoice<MailingOption> = MailingOption::TargetCostPerCustomer;
template <> inline constexpr SpaceAdOption LastChoice<SpaceAdOption> = SpaceAdOption::CardPremium;
template <> inline constexpr EntryBasis LastChoice<EntryBasis> = EntryBasis::NumberOfOrders;

// The choice a typed answer names; None for any answer that names none (a fraction, a
// number off the menu), which acts as no choice wherever a choice is tested.
template <FigureCode Code> constexpr Code choiceNamed(Figure typed) {
    for (int c = 0; c <= static_cast<int>(LastChoice<Code>); ++c) {
        if (typed == static_cast<Code>(c)) {
            return static_cast<Code>(c);
        }
    }
    return Code::None;
}

} // namespace responda
