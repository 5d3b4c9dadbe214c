#pragma once

// The questions about one mailing of Multiple Mailing Analysis, with F1 going back
// question by question.

#include "console/console.hpp"
#include "model/codes.hpp"
#include "model/multiple_mailing_figures.hpp"

namespace responda {

enum class PiecesQuestion {
    First, // on a cleared screen under the F1 note, right after the basis screen
    Next,  // under the totals, with the note that Enter alone ends the list
};

enum class MailingOutcome {
    Entered,     // every question answered; the mailing is ready to be added
    ListEnded,   // no pieces: on to the closing question
    BackToBasis, // F1 at a pieces question
};

// `basis` chooses the questions of the percent or the number basis.
MailingOutcome askMailing(Console& console, MultipleMailingFigures& mm, EntryBasis basis,
                          PiecesQuestion first);

} // namespace responda
