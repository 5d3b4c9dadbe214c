#include "analysis/multiple_mailing.hpp"

#include "analysis/multiple_mailing_questions.hpp"
#include "analysis/multiple_mailing_totals_screen.hpp"
#include "console/answers.hpp"
#include "engine/multiple_mailing_totals.hpp"
#include "model/codes.hpp"

#include <string>

namespace responda {

namespace {

// FirstMailing and NextMailing differ only in the form of the pieces question.
enum class Stage { Start, Basis, FirstMailing, NextMailing, Closing };

enum class ClosingAnswer { RunAnalysis, BackToBasis, MainMenu };

// False when F1 asks for the main menu.
bool askBasis(Console& console, EntryBasis& basis) {
    console.clear();
    console.locate(3, 9);
    console.printLine("Press F1 to return to previous question.");
    console.endLine();
    console.printLine("    To use a PERCENT RESPONSE basis, enter 1.");
    console.endLine();
    console.printLine("    To use a NUMBER OF ORDERS RECEIVED basis, enter 2.");
    const std::string answer = askText(console, "> ");
    basis = choiceNamed<EntryBasis>(answerValue(answer));
    return answer != BACK_ANSWER;
}

ClosingAnswer askClosing(Console& console) {
    console.endLine();
    console.printLine("   To run P/L analysis with these figures, enter 1.");
    console.printLine("   To return to Main Menu, enter 2.");
    if (askNumber(console, "> ") != MultipleMailingRun::MainMenu) {
        return ClosingAnswer::RunAnalysis;
    }
    console.endLine();
    console.printLine("   Are you sure you want to return to Main Menu?  ( Y or N )");
    return isYes(askText(console, "> ")) ? ClosingAnswer::MainMenu : ClosingAnswer::BackToBasis;
}

// The mailing added to the totals and shown, the totals then carried over as those of
// the mailings before the next one.
void addMailing(Session& session, EntryBasis basis) {
    const MailingTotals totals = addMailingToTotals(session.multipleMailing, basis);
    session.multipleMailing = totals.multiple;
    keepWorkingFigures(session, withLargeMailing(workingFigures(session), totals.mailing));
    showMailingTotals(session.console, totals);
    const CarriedTotals carried =
        carryTotals(totals.multiple, totals.mailing.quantityMailed, totals.mailing.grossSales);
    session.multipleMailing = carried.multiple;
    session.results.paidRatePct = carried.paidRatePct;
}

// The totals handed over to the computation; false when the evaluations of the analysis
// work out gross sales of their own.
bool handOff(Session& session) {
    const HandOff h = handOffToAnalysis(session.multipleMailing, workingFigures(session),
                                        session.defaults, session.screen.entryBasis);
    session.multipleMailing = h.multiple;
    keepWorkingFigures(session, h.working);
    return h.grossSalesKind == GrossSales::Kept;
}

} // namespace

Step multipleMailingEntry(Session& session) {
    Console& console = session.console;
    ScreenState& screen = session.screen;
    // The running totals survive every restart below; this says whether they hold a
    // mailing of this visit (a cost per thousand may be left from an earlier analysis).
    // Kept on purpose: docs/behaviour.md, Multiple Mailing.
    bool mailingEntered = false;
    Stage stage = Stage::Start;
    for (;;) {
        switch (stage) {
        case Stage::Start:
            console.clear();
            session.recovery = Recovery::General;
            stage = Stage::Basis;
            break;
        case Stage::Basis:
            if (!askBasis(console, screen.entryBasis)) {
                return Step::ReturnToMainMenu;
            }
            stage = Stage::FirstMailing;
            break;
        case Stage::FirstMailing:
        case Stage::NextMailing: {
            const PiecesQuestion pieces =
                stage == Stage::FirstMailing ? PiecesQuestion::First : PiecesQuestion::Next;
            switch (askMailing(console, session.multipleMailing, screen.entryBasis, pieces)) {
            case MailingOutcome::BackToBasis:
                stage = Stage::Basis;
                break;
            case MailingOutcome::ListEnded:
                stage = Stage::Closing;
                break;
            case MailingOutcome::Entered:
                addMailing(session, screen.entryBasis);
                mailingEntered = true;
                stage = Stage::NextMailing;
                break;
            }
            break;
        }
        case Stage::Closing:
            switch (askClosing(console)) {
            case ClosingAnswer::MainMenu:
                return Step::ReturnToMainMenu;
            case ClosingAnswer::BackToBasis: // the totals stay
                stage = Stage::Basis;
                break;
            case ClosingAnswer::RunAnalysis:
                // Nothing to analyse without a mailing of this visit that costs something.
                if (!mailingEntered || session.entry.costPerThousand == 0) {
                    stage = Stage::Start;
                    break;
                }
                // The evaluations of the analysis keep the gross sales the totals bring.
                if (handOff(session)) {
                    screen.keepsGrossSales = true;
                    // The basis has been acted on.
                    screen.entryBasis = EntryBasis::None;
                }
                console.clear();
                return Step::Recalculate;
            }
            break;
        }
    }
}

} // namespace responda
