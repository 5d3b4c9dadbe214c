#include "console/line_editor.hpp"

#include "console/characters.hpp"

#include <algorithm>

namespace responda {

LineEditor::LineEditor(ScreenModel& screen, std::size_t limit)
    : screen_(screen), limit_(limit), startRow_(screen.row()), startColumn_(screen.column()) {}

bool LineEditor::wrapPending() const {
    return startColumn_ > ScreenModel::Columns;
}

void LineEditor::apply(const Key& key) {
    switch (key.kind) {
    case Key::Kind::Character:
        if (typeCharacter(key.ch)) {
            redraw();
        }
        return;
    case Key::Kind::Backspace:
        if (cursor_ > 0) {
            text_.erase(--cursor_, 1);
            redraw();
        }
        return;
    case Key::Kind::Delete:
        if (cursor_ < text_.size()) {
            text_.erase(cursor_, 1);
            redraw();
        }
        return;
    case Key::Kind::Left:
        cursor_ = cursor_ > 0 ? cursor_ - 1 : 0;
        return;
    case Key::Kind::Right:
        cursor_ = std::min(cursor_ + 1, text_.size());
        return;
    case Key::Kind::Home:
        cursor_ = 0;
        return;
    case Key::Kind::End:
        cursor_ = text_.size();
        return;
    default:
        return; // keys without a use here are ignored: docs/behaviour.md, Console and answers
    }
}

void LineEditor::type(std::string_view typed) {
    bool changed = false;
    while (!typed.empty()) {
        const TextCharacter next = firstCharacter(typed);
        changed = typeCharacter(next.code) || changed;
        typed.remove_prefix(next.length);
    }
    if (changed) {
        redraw();
    }
}

bool LineEditor::typeCharacter(wchar_t ch) {
    // One that cannot be shown is ignored like a key without a use.
    if (text_.size() >= limit_ || shownColumns(ch) == 0) {
        return false;
    }
    if (wrapPending()) {
        // The prompt ended in column 80: the first character starts the next row.
        screen_.endLine();
        startRow_ = screen_.row();
        startColumn_ = 1;
    }
    text_.insert(cursor_++, 1, ch);
    return true;
}

// As the screen model wraps: a character that does not fit in what is left of a row
// starts the next one.
LineEditor::Place LineEditor::placeOf(std::size_t index) const {
    Place at{0, startColumn_};
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const int columns = shownColumns(text_[i]);
        if (at.column + columns - 1 > ScreenModel::Columns) {
            ++at.rows;
            at.column = 1;
        }
        if (i == index) {
            break;
        }
        at.column += columns;
    }
    return at;
}

std::string LineEditor::encoded() const {
    std::string text;
    text.reserve(text_.size());
    for (const wchar_t ch : text_) {
        appendCharacter(text, ch);
    }
    return text;
}

void LineEditor::redraw() {
    const std::uint64_t scrollsBefore = screen_.scrollCount();
    screen_.locate(startRow_, startColumn_);
    screen_.write(encoded());
    const Place end = placeOf(text_.size());
    const int cells = end.rows * ScreenModel::Columns + end.column - startColumn_;
    if (shownCells_ > cells) {
        screen_.write(std::string(static_cast<std::size_t>(shownCells_ - cells), ' '));
    }
    shownCells_ = std::max(shownCells_, cells);
    const auto scrolled = static_cast<int>(screen_.scrollCount() - scrollsBefore);
    if (startRow_ <= ScreenModel::ScrollBottom) {
        startRow_ = std::max(1, startRow_ - scrolled);
    }
}

void LineEditor::place() {
    if (wrapPending()) {
        return; // nothing typed yet: the cursor waits past the prompt
    }
    if (cursor_ == text_.size()) {
        // Where the drawn text ends, so a full last column stays pending as after any write.
        screen_.locate(startRow_, startColumn_);
        const std::uint64_t scrollsBefore = screen_.scrollCount();
        screen_.write(encoded());
        startRow_ -= static_cast<int>(screen_.scrollCount() - scrollsBefore);
        return;
    }
    const Place at = placeOf(cursor_);
    screen_.locate(startRow_ + at.rows, at.column);
}

std::string LineEditor::finish() {
    cursor_ = text_.size();
    place();
    screen_.endLine();
    return encoded();
}

} // namespace responda
