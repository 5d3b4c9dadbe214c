#pragma once

// Editing of one answer line on the screen model: typed characters are inserted at
// the cursor; Backspace, Delete, Left, Right, Home and End edit; at most `limit`
// characters are taken, and only those that can be shown (a control or a combining
// mark is ignored like a key without a use). Each takes the columns it takes on the
// screen. The answer is drawn from where the cursor stood when editing began and may
// run over several rows.

#include "console/keyboard.hpp"
#include "console/screen_model.hpp"

#include <string>
#include <string_view>

namespace responda {

class LineEditor {
  public:
    LineEditor(ScreenModel& screen, std::size_t limit);

    void apply(const Key& key);
    void type(std::string_view text);
    // Puts the model's cursor where the next character would go.
    void place();
    // Leaves the cursor at the start of the row below the answer; the answer in the
    // locale's encoding.
    std::string finish();

  private:
    // Rows below the first, and the column, where the character at `index` starts (or,
    // for the end of the text, where the cursor waits after the last one).
    struct Place {
        int rows;
        int column;
    };
    Place placeOf(std::size_t index) const;
    // The prompt filled its row and nothing has been typed yet.
    bool wrapPending() const;
    bool typeCharacter(wchar_t ch);
    std::string encoded() const;
    void redraw();

    ScreenModel& screen_;
    std::size_t limit_;
    std::wstring text_;
    std::size_t cursor_ = 0;
    int shownCells_ = 0; // cells from the start that the last drawing covered
    int startRow_;
    int startColumn_;
};

} // namespace responda
