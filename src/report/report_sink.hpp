#pragma once

// Where the lines of one report go, built in memory so the report reaches its
// destination whole. Both destinations end every line with CR LF. The printer's line
// is 80 columns: a text or plain number that does not fit in what is left of a line
// starts the next one (a picture is never moved), and the character that fills column
// 80 ends it. The file's lines have no width limit. Texts are in the locale's
// encoding, and a character counts the columns it takes on the screen.

#include "console/line_sink.hpp"
#include "core/figure.hpp"

#include <string>
#include <string_view>

namespace responda {

enum class ReportDestination { Printer, File };

class ReportSink : public LineSink {
  public:
    static constexpr int PrinterColumns = 80;
    static constexpr int ZoneWidth = 14;

    explicit ReportSink(ReportDestination destination) : destination_(destination) {}

    ReportDestination destination() const { return destination_; }
    bool toPrinter() const { return destination_ == ReportDestination::Printer; }

    void writeText(std::string_view text);
    void writePicture(std::string_view pictureTemplate, Figure value);
    void writePlain(Figure value);
    // At column 0 this writes a blank line.
    void endLine() override;
    // Blanks up to the column `column` rounds to (halfway to even), counted from 1;
    // a line already past it is ended first.
    void tabTo(Figure column);
    // Blanks up to the next multiple of 14 columns: 1 to 14 of them.
    void nextZone();

    void print(std::string_view text) override { writeText(text); }
    void printPlain(Figure value) override { writePlain(value); }
    void printPicture(std::string_view pictureTemplate, Figure value) override {
        writePicture(pictureTemplate, value);
    }

    // The column of the line being written, 0 for the first, counted in screen columns.
    int column() const { return column_; }
    const std::string& bytes() const { return bytes_; }

  private:
    void fitOnLine(int columns);
    void put(std::string_view text);

    ReportDestination destination_;
    std::string bytes_;
    int column_ = 0;
};

} // namespace responda
