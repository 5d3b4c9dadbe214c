/*
 * Takes the default values from the user at the console and saves them to the defaults file.
 * Control runs one way: the file is opened and checked, the explanation is shown, the list of
 * questions asks for own or built-in values, and the chosen set is saved in one go. The questions
 * come from a table that pairs a text with the member its answer fills, so a single loop can ask
 * them. The session supplies the console and the files but does not receive the answers; the
 * returned step has the start-up read them back.
 */
#include "defaults/questionnaire.hpp"

#include "console/answers.hpp"
#include "console/screen_page.hpp"
#include "defaults/defaults_file.hpp"
#include "model/codes.hpp"

#include <chrono>
#include <iterator>
#include <span>
#include <string_view>

namespace responda {

namespace {

// The last line sits on row 24, so ending it moves the page up one row.
constexpr PageLine explanationPage[] = {
    {1, 1, ""},
    {0, 0, ""},
    {0, 0, "  Before RESPONDA can begin crunching your numbers, you need to provide"},
    {0, 0, "  some default values.  These values are stored in a file called RSP.INI."},
    {0, 0, "  To change these defaults in the future, either delete file RSP.INI or"},
    {0, 0, "  select option 5 from the main menu."},
    {9, 24, "  P L E A S E    N O T E "},
    {0, 0, ""},
    {0, 0, "  When answering the following questions, enter percentages as whole"},
    {0, 0, "  numbers and/or decimal fractions."},
    {0, 0, ""},
    {0, 0, "  For example, if you're asked to enter your percent of orders returned,"},
    {0, 0, "  and your answer is three point four five percent, you should enter"},
    {0, 0, "  3.45 -- NOT .0345    However, if your return rate is one half of one"},
    {0, 0, "  percent, you should enter .5"},
    {0, 0, ""},
    {0, 0, "  And -- please don't use a dollar sign when asked"},
    {0, 0, "  to enter a dollar amount."},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, ""},
    {0, 0, "Press any key to continue..."},
};

// The choice is asked on row 23, below the last line.
constexpr PageLine questionList[] = {
    {2, 3, "Here are the questions that you're going to be asked:"},
    {0, 0, ""},
    {0, 0, "   On average, your profit margin equals what percent of sales?"},
    {0, 0, "   On average, your fulfillment cost ( Cost of buying/making and"},
    {0, 0, "   shipping your product ) equals what percent of selling price? "},
    {0, 0, "   What is your average DOLLAR cost of fulfilling an order?"},
    {0, 0, "   On average, what percent of your orders are returned?"},
    {0, 0, "   What is your average out-of-pocket cost for a returned order?"},
    {0, 0, "   On average, what percent of your gross sales go uncollected?"},
    {0, 0, "   What is your average cost of trying to collect on an unpaid order?"},
    {0, 0, "   What is your average cost per thousand to mail your offer?"},
    {0, 0, "   In dollars, what is the amount of your average order?"},
    {0, 0, "   On average, what percent of your sales are paid by credit card?"},
    {0, 0, "   What is the average percent-of-sales premium paid to the card issuer?"},
    {0, 0, ""},
    {0, 0, "  If you know the answers to these questions and want to proceed with"},
    {0, 0, "  entering your own default values right now, enter 1"},
    {0, 0, ""},
    {0, 0, "  If you want RESPONDA to use its own average defaults, enter 2"},
    {0, 0, "  (You can change these values later by selecting 5 from the main menu.)"},
    {0, 0, ""},
};

// Ties the lines of one question to the member its answer goes into. The span only refers to its
// lines, so they must outlive the table; the arrays below do, being constants at namespace scope.
struct Question {
    std::span<const std::string_view> lines;
    Figure DefaultValues::*field;
};

constexpr std::string_view profitMarginLines[] = {
    "  On average, your profit margin equals what percent of sales?"};
constexpr std::string_view fulfillmentPctLines[] = {
    "   On average, your fulfillment cost ( Cost of buying/making and",
    "   shipping your product ) equals what percent of selling price? "};
constexpr std::string_view fulfillmentCostLines[] = {
    "   What is your average DOLLAR cost of fulfilling an order?"};
constexpr std::string_view returnPctLines[] = {
    "   On average, what percent of your orders are returned?"};
constexpr std::string_view returnCostLines[] = {
    "   What is your average out-of-pocket cost for a returned order?"};
// The text asked here is kept apart from the preview in questionList, which leaves out the hint in
// brackets. A change to a question's wording has to be made in both places.
constexpr std::string_view unpaidPctLines[] = {
    "   On average, what percent of your gross sales go uncollected?",
    "      (Unpaid credit orders, bad checks, phony credit cards, etc.)"};
constexpr std::string_view collectCostLines[] = {
    "   What is your average cost of trying to collect on an unpaid order?   ",
    "     (If you mail an average of four invoices at a cost of $.65 each",
    "      before writing off an unpaid order, this cost would be 2.60)"};
constexpr std::string_view mailCostLines[] = {
    "   What is your average cost per thousand to mail your offer?"};
constexpr std::string_view averageOrderLines[] = {
    "   In dollars, what is the amount of your average order?"};
constexpr std::string_view cardSalesLines[] = {
    "   On average, what percent of your sales are paid by credit card?"};
constexpr std::string_view cardPremiumLines[] = {
    "   What is the average percent-of-sales premium paid to the card issuer?"};

// In the order asked, which is not the order stored.
constexpr Question questions[] = {
    {profitMarginLines, &DefaultValues::profitMarginPct},
    {fulfillmentPctLines, &DefaultValues::fulfillmentPctOfPrice},
    {fulfillmentCostLines, &DefaultValues::fulfillmentCostPerOrder},
    {returnPctLines, &DefaultValues::returnPct},
    {returnCostLines, &DefaultValues::returnCostPerOrder},
    {unpaidPctLines, &DefaultValues::unpaidPct},
    {collectCostLines, &DefaultValues::collectCostPerUnpaid},
    {mailCostLines, &DefaultValues::mailCostPerThousand},
    {averageOrderLines, &DefaultValues::averageOrder},
    {cardSalesLines, &DefaultValues::creditCardSalesPct},
    {cardPremiumLines, &DefaultValues::creditCardPremiumPct},
};

// A short pause after saving, before the start-up clears the screen.
constexpr std::chrono::milliseconds pauseAfterSaving{500};

// Shows the list until the answer is exactly 1 (own values) or 2 (built-in ones).
bool wantsOwnValues(Console& console) {
    // There is no limit on the tries: the loop is left only by one of the two returns, or by an
    // exception from the console.
    for (;;) {
        // Clearing on each pass removes the earlier answer and the message about it, so the list
        // is drawn on an empty screen again.
        console.clear();
        printPage(console, questionList);
        // The number is compared as typed, without rounding: 1.5 equals neither choice and brings
        // the list back.
        const Figure defaultsChoice = askNumber(console, "> ");
        if (defaultsChoice == FirstRunChoice::OwnValues) {
            return true;
        }
        if (defaultsChoice == FirstRunChoice::BuiltIn) {
            return false;
        }
        console.print("   You must enter either 1 or 2.  Press any key to continue...");
        // The wait keeps the message readable, since the next pass clears the screen at once.
        console.waitKey();
    }
}

// Walks the question table from top to bottom and returns the filled set. Adding a question takes
// a row in the table and no change here; a member without a row would keep its initial value.
DefaultValues ownValues(Console& console) {
    DefaultValues defaults{};
    console.clear();
    // Two line ends set the first question off from the top of the cleared screen.
    console.endLine();
    console.endLine();
    for (std::size_t asked = 0; asked < std::size(questions); ++asked) {
        if (asked > 0) {
            console.endLine(); // an empty line between one answer and the next question
        }
        for (std::string_view line : questions[asked].lines) {
            console.printLine(line);
        }
        // The index and the member access bind tighter than the pointer-to-member operator, so the
        // row is picked first and its member of defaults is then assigned: with asked at 2 the
        // answer lands in fulfillmentCostPerOrder. Percentages stay whole numbers here, 3.45 for
        // 3.45 percent, with no division by 100.
        defaults.*questions[asked].field = askNumber(console, "> ");
    }
    return defaults;
}

} // namespace

Step runDefaultsQuestionnaire(Session& session) {
    // Set before the file is touched, so that a failure in opening it, or in any step after that,
    // already finds this recovery in the session.
    session.recovery = Recovery::Load;
    // Opened before anything is shown or asked, so that a file that cannot be written,
    // or not as far as a save writes, stops the questionnaire, with its reason, before
    // the user has typed a thing.
    const auto file = openDefaultsFile(session.files);
    // The check covers the full size a save takes up, not just whether the file can be opened.
    file->requireWritable(DefaultsFileSize);
    Console& console = session.console;
    console.clear();
    printPage(console, explanationPage);
    // Without this wait the explanation would vanish unread, because the choice that follows
    // starts by clearing the screen.
    console.waitKey();

    // Saved as typed; the start-up loads them again and normalises them.
    const DefaultValues typed = wantsOwnValues(console) ? ownValues(console) : builtInDefaults();
    // The only save comes after the last answer, so a questionnaire broken off half way has not
    // stored a mixture of new and old values.
    saveDefaults(*file, typed);
    console.pause(pauseAfterSaving);
    return Step::RestartStartUp;
}

} // namespace responda
