#pragma once

// The named steps screens hand control to. Each step function runs one screen or
// computation and returns the name of the next, so the program loop, not the call
// stack, carries a session of any length.

namespace responda {

enum class Step {
    // Start-up and main menu.
    StartProgram,
    RestartStartUp, // the start-up again after its first step, as after saving defaults
    ReturnToMainMenu,
    ShowMainMenu,
    ShowHelp,
    ShowClosingNotice,
    GeneralError,
    // Defaults.
    DefaultsQuestionnaire,
    // Mailing analyses.
    QuickCheck,
    CatalogCash,
    SpaceAd,
    MultipleMailing,
    PrepareFromPrice,
    Recalculate,
    RefreshResults,         // from its first step: choose the response
    RefreshResultsChecks,   // from its price and breakeven checks, as after a report
    RefreshResultsEvaluate, // from its evaluation step
    ShowResults,
    ShowProfitLines,
    ResponsePrompt,
    OptionsMenu,
    ShowCurrentValues,
    ShowCostTotals,
    // Space ad analysis; SpaceAd above is its entry.
    SpaceAdFirstScreen,
    SetUpInquiryAd,
    AskOrdersReceived,
    EvaluateSpaceAdResults, // evaluate at responsePct, then draw
    ShowSpaceAdResults,     // draw the figures as they stand
    SpaceAdOptionsMenu,
    RecomputeSpaceAd,
    ReorderAnalysis,
    FollowUpMailing,
    // Reports.
    RunReport,            // the heading question
    AskReportDestination, // the destination question, asked again after a fault
    // The end of the program.
    EndProgram,
    Count
};

} // namespace responda
