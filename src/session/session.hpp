#pragma once

// Everything one run of the program works on.

#include "console/console.hpp"
#include "console/files.hpp"
#include "console/printer.hpp"
#include "model/analysis_results.hpp"
#include "model/business_defaults.hpp"
#include "model/multiple_mailing_figures.hpp"
#include "model/offer_entry.hpp"
#include "model/report_values.hpp"
#include "model/space_ad_figures.hpp"
#include "session/screen_state.hpp"

namespace responda {

// Exactly one error recovery is in force at any moment.
enum class Recovery {
    Load,    // start-up and the defaults questionnaire: message, then the program ends
    General, // the analyses: the illogical-figures screen, then the main menu
    Report,  // from a report's destination question to its end: no failure ends the program
};

struct Session {
    Console& console;
    FileSystem& files;
    PrinterDevice& printer;
    BusinessDefaults defaults;
    OfferEntry entry{};
    AnalysisResults results{};
    MultipleMailingFigures multipleMailing{};
    SpaceAdFigures spaceAd{};
    ScreenState screen{};
    ReportValues report{};
    Recovery recovery = Recovery::Load;
    int exitStatus = 0;
};

// The entry and the results as the engine takes them and returns them, whole.
inline WorkingFigures workingFigures(const Session& session) {
    return {.entry = session.entry, .results = session.results};
}
inline void keepWorkingFigures(Session& session, const WorkingFigures& working) {
    session.entry = working.entry;
    session.results = working.results;
}

} // namespace responda
