#pragma once

// The program's console: the screen model plus the keyboard, with the printing
// conventions every screen follows. Every wait for the user first mirrors the
// model on the terminal.

#include "console/keyboard.hpp"
#include "console/line_sink.hpp"
#include "console/pause.hpp"
#include "console/screen_model.hpp"
#include "console/terminal.hpp"
#include "core/figure.hpp"

#include <chrono>
#include <string>
#include <string_view>

namespace responda {

class Console : public LineSink {
  public:
    static constexpr std::size_t MaxAnswerLength = 255;

    Console(ScreenModel& screen, Terminal& terminal, Keyboard& keyboard, Pause& pause);

    void setColours(std::uint8_t foreground, std::uint8_t background);
    void clear();
    void locate(int row, int column);

    // A literal text; moved to the next row whole when it would run past column 80.
    void print(std::string_view text) override;
    // A figure in the plain form, moved like a literal text.
    void printPlain(Figure value) override;
    // A figure through a picture template; it wraps like any long text.
    void printPicture(std::string_view pictureTemplate, Figure value) override;
    void endLine() override;
    // Blanks from the cursor to the end of its row, for text written over a page.
    void eraseToEndOfRow();
    // Blanks the rows first to last (none when last is above first), for a question asked
    // again at a fixed row over the rows an earlier answer used; the cursor goes to
    // column 1 of the first.
    void eraseRows(int first, int last);

    // Reads one answer line with echo and editing; Enter ends it and moves the
    // cursor to the start of the next row.
    std::string readLine();
    void waitKey();
    Key waitOneKey();
    void pause(std::chrono::milliseconds duration);

    // F1 and F2 type "*" and "[]" with Enter from the first main menu on.
    void assignSoftKeys() { softKeysAssigned_ = true; }

    const ScreenModel& screen() const { return screen_; }
    void refresh();

  private:
    ScreenModel& screen_;
    Terminal& terminal_;
    Keyboard& keyboard_;
    Pause& pause_;
    bool softKeysAssigned_ = false;
    // Reused by every printed figure, so drawing a screen does not allocate for each.
    std::string pictureText_;
};

} // namespace responda
