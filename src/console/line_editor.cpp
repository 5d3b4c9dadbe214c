/*
 * Keeps the answer in text_ and paints it on the screen model from a start position taken at
 * construction. A change of the text redraws all of it, while the arrow keys, Home and End move
 * only cursor_. A redraw leaves the screen's cursor after what it wrote, so place() has to follow
 * apply() or type() before the cursor is shown.
 */
#include "console/line_editor.hpp"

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
        type(std::string_view(&key.ch, 1));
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
    for (char ch : typed) {
        if (text_.size() >= limit_) {
            break;
        }
        if (wrapPending()) {
            // The prompt ended in column 80: the first character starts the next row.
            screen_.endLine();
            // endLine() may have scrolled, so the row is read back: from row 24 it is still 24.
            startRow_ = screen_.row();
            startColumn_ = 1;
        }
        text_.insert(cursor_++, 1, ch);
        changed = true;
    }
    if (changed) {
        redraw();
    }
}

void LineEditor::redraw() {
    const std::uint64_t scrollsBefore = screen_.scrollCount();
    screen_.locate(startRow_, startColumn_);
    screen_.write(text_);
    // Blanks cover what a longer text left behind: when 5 characters shrink to 4, one blank is
    // written.
    if (shown_ > text_.size()) {
        screen_.write(std::string(shown_ - text_.size(), ' '));
    }
    shown_ = std::max(shown_, text_.size());
    const auto scrolled = static_cast<int>(screen_.scrollCount() - scrollsBefore);
    // The start follows the rows that scrolled: from row 24, column 3, the 79th character wraps
    // and the start becomes 23. Row 25 does not scroll, so a start there stays.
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
        screen_.write(text_);
        startRow_ -= static_cast<int>(screen_.scrollCount() - scrollsBefore);
        return;
    }
    // With a start column of 3 and cursor_ at 78, offset is 80: the next row, column 1.
    const std::size_t offset = static_cast<std::size_t>(startColumn_ - 1) + cursor_;
    screen_.locate(startRow_ + static_cast<int>(offset / ScreenModel::Columns),
                   static_cast<int>(offset % ScreenModel::Columns) + 1);
}

std::string LineEditor::finish() {
    // With the cursor inside a long answer, endLine() would otherwise land on one of its own rows.
    cursor_ = text_.size();
    place();
    screen_.endLine();
    return text_;
}

} // namespace responda
