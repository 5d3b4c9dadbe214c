#pragma once

// Where a screen's lines go: the console now, a report as well. A literal text or a
// plain number that would run past the last column starts on the next line whole; a
// picture rendering is never moved.

#include "core/figure.hpp"

#include <string_view>

namespace responda {

class LineSink {
  public:
    virtual ~LineSink() = default;
    virtual void print(std::string_view text) = 0;
    virtual void printPlain(Figure value) = 0;
    virtual void printPicture(std::string_view pictureTemplate, Figure value) = 0;
    virtual void endLine() = 0;

    // The text, then the end of the line.
    void printLine(std::string_view text) {
        print(text);
        endLine();
    }
};

} // namespace responda
