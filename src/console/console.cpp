/*
 * Connects the screen model with the keyboard and the terminal. Printing and cursor calls change
 * the model only, and refresh is what makes them visible. readLine feeds keys to a LineEditor
 * working on the same model until Enter ends the answer. The four objects given to the constructor
 * are held by reference and must outlive the console.
 */
#include "console/console.hpp"

#include "console/line_editor.hpp"
#include "core/picture.hpp"

namespace responda {

Console::Console(ScreenModel& screen, Terminal& terminal, Keyboard& keyboard, Pause& pause)
    : screen_(screen), terminal_(terminal), keyboard_(keyboard), pause_(pause) {}

void Console::setColours(std::uint8_t foreground, std::uint8_t background) {
    screen_.setColours(foreground, background);
}

void Console::clear() {
    screen_.clear();
}

void Console::locate(int row, int column) {
    screen_.locate(row, column);
}

void Console::print(std::string_view text) {
    screen_.writeFitted(text);
}

void Console::printPlain(Figure value) {
    screen_.writeFitted(formatPlain(value.value()));
}

void Console::printPicture(std::string_view pictureTemplate, Figure value) {
    // appendPicture adds to the buffer, so without this the previous figure would be printed again
    // in front of the new one.
    pictureText_.clear();
    const bool hasField = appendPicture(pictureText_, pictureTemplate, value.value());
    screen_.write(pictureText_);
    // Raised after the write, so the text of a template without a field is already in the model
    // when the failure leaves this method.
    if (!hasField) {
        raiseCalculationFailure(CalculationFailure::Kind::Invalid);
    }
}

void Console::endLine() {
    screen_.endLine();
}

void Console::eraseToEndOfRow() {
    screen_.eraseToEndOfRow();
}

void Console::eraseRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        screen_.locate(row, 1);
        screen_.eraseToEndOfRow();
    }
    screen_.locate(first, 1);
}

std::string Console::readLine() {
    LineEditor editor(screen_, MaxAnswerLength);
    for (;;) {
        // Placing and refreshing on each round shows the effect of the last key before the next
        // one is awaited.
        editor.place();
        refresh();
        Key key = keyboard_.readKey();
        if (key.kind == Key::Kind::F1 || key.kind == Key::Kind::F2) {
            // Kept on purpose: docs/behaviour.md, Console and answers.
            if (!softKeysAssigned_) {
                continue;
            }
            // The text enters the line as if typed, and turning the key into Enter lets the branch
            // below finish the answer.
            editor.type(key.kind == Key::Kind::F1 ? "*" : "[]");
            key = Key::of(Key::Kind::Enter);
        }
        if (key.kind == Key::Kind::Enter) {
            std::string answer = editor.finish();
            refresh();
            return answer;
        }
        editor.apply(key);
    }
}

void Console::waitKey() {
    (void)waitOneKey();
}

Key Console::waitOneKey() {
    refresh();
    return keyboard_.readKey();
}

void Console::pause(std::chrono::milliseconds duration) {
    refresh();
    pause_.pause(duration);
}

void Console::refresh() {
    terminal_.show(screen_);
}

} // namespace responda
