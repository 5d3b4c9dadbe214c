#pragma once

// Everything one run of the program works on.

#include "model/mailing_analysis.hpp"
#include "model/default_values.hpp"
#include "platform/files.hpp"
#include "console/console.hpp"

namespace responda {

// Exactly one error recovery is in force at any moment.
enum class Recovery {
    Load,    // start-up and the defaults questionnaire: message, then the program ends
    General, // the analyses: the illogical-figures screen, then the main menu
    Report,  // while a report is written
};

struct Session {
    Console& console;
    FileSystem& files;
    DefaultValues defaults;
    MailingAnalysis analysis;
    Recovery recovery = Recovery::Load;
    int exitStatus = 0;
};

} // namespace responda
