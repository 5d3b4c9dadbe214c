#pragma once

// Editing of one answer line on the screen model: typed characters are inserted at
// the cursor; Backspace, Delete, Left, Right, Home and End edit; at most `limit`
// characters are taken. The answer is drawn from where the cursor stood when
// editing began and may run over several rows.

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
    // Leaves the cursor at the start of the row below the answer.
    std::string finish();

  private:
    // The prompt filled its row and nothing has been typed yet.
    bool wrapPending() const;
    void redraw();

    ScreenModel& screen_;
    std::size_t limit_;
    std::string text_;
    std::size_t cursor_ = 0;
    std::size_t shown_ = 0;
    int startRow_;
    int startColumn_;
};

} // namespace responda
