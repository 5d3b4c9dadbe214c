#pragma once

// An options menu as data: one row per choice, with the question it asks under the
// menu, the figure the answer sets, the answer's unit and the step that follows. The
// few choices that hold a dialogue of their own name a function instead. Every
// options menu is such a table over its own codes.

#include "console/answers.hpp"
#include "console/console.hpp"
#include "console/screen_page.hpp"
#include "model/codes.hpp"
#include "model/offer_entry.hpp"
#include "model/step.hpp"
#include "session/session.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace responda {

enum class AnswerUnit {
    AsTyped,
    Percent, // typed in percent, kept as a fraction
};

// What follows from the answer besides the figure it sets.
using OptionEffect = void (*)(OfferEntry&);
using OptionDialogue = Step (*)(Session&);

template <typename Choice> struct OptionRow {
    Choice choice;
    std::string_view question = {};       // none: nothing is asked
    Figure OfferEntry::*figure = nullptr; // what the answer sets
    AnswerUnit unit = AnswerUnit::AsTyped;
    Step next = Step::OptionsMenu;
    OptionEffect effect = nullptr;     // applied after the answer is stored
    OptionDialogue dialogue = nullptr; // a choice that does more: runs instead of the above
};

// A question under the menu, after an empty line; the number is read on the next row.
Figure askOptionQuestion(Console& console, std::string_view question);

// Asks the row's question, stores the answer in its unit, applies its effect and
// names its next step.
Step takeOptionQuestion(Session& session, std::string_view question, Figure OfferEntry::*figure,
                        AnswerUnit unit, OptionEffect effect, Step next);

template <typename Choice> Step takeOption(Session& session, const OptionRow<Choice>& row) {
    if (row.dialogue != nullptr) {
        return row.dialogue(session);
    }
    return takeOptionQuestion(session, row.question, row.figure, row.unit, row.effect, row.next);
}

// The row of the number typed at the menu; none when it is not one of the choices.
template <typename Choice, std::size_t Count>
const OptionRow<Choice>* findOption(const OptionRow<Choice> (&rows)[Count], Figure typed) {
    for (const OptionRow<Choice>& row : rows) {
        if (typed == row.choice) {
            return &row;
        }
    }
    return nullptr;
}

// One turn of an options menu: its page on a cleared screen, the choice, then what the
// choice's row does. Anything but one of the choices, a fraction included, names
// `redraw`, the menu's own step.
template <typename Choice, std::size_t Count>
Step takeMenuChoice(Session& session, std::span<const PageLine> page,
                    const OptionRow<Choice> (&rows)[Count], Step redraw) {
    Console& console = session.console;
    console.clear();
    printPage(console, page);
    const Figure typed = askNumber(console, "> ");
    keepChoice(session.screen, choiceNamed<Choice>(typed));
    const OptionRow<Choice>* row = findOption(rows, typed);
    return row != nullptr ? takeOption(session, *row) : redraw;
}

// Effects shared by the options menus.
void markCardSalesShareSet(OfferEntry& entry);
void markCardPremiumShareSet(OfferEntry& entry);

} // namespace responda
