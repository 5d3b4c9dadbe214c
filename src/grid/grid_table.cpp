/*
 * Lays the grid out as right-aligned text for a given width. Each grid column first becomes a
 * TextColumn, because its width is known only once its texts are made; writeTable then packs as
 * many columns as fit into a block, writeBlock prints the block with the row labels repeated at
 * its left, and the notes follow the last block. A grid without columns writes nothing.
 */
#include "grid/grid_table.hpp"

#include "grid/grid_csv.hpp"
#include "grid/grid_text.hpp"
#include "offer_cli/offer_assumptions.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace responda {

namespace {

constexpr std::size_t ColumnGap = 2;

// A column's texts from the heading down to the breakeven. A figure not in brackets
// keeps a blank on its right, so that its digits line up with those of a loss.
struct TextColumn {
    // The heading, one text per row, then the breakeven. writeBlock uses the line number as the
    // index into each column, so the labels and all the columns must have the same number of
    // texts.
    std::vector<std::string> texts;
    std::size_t width = 0;
};

std::string aligned(std::string text) {
    // "$12" gains a blank and "($12)" does not, so the digits end in the same place; a word such
    // as "error" stays flush right. The test for an empty text must come first, as back and front
    // need a character.
    if (text.empty() || (text.back() != ')' && (text.front() == '$' || text.front() == '-' ||
                                                (text.front() >= '0' && text.front() <= '9')))) {
        text.push_back(' ');
    }
    return text;
}

TextColumn labelColumn(const Grid& grid) {
    TextColumn column;
    column.texts.emplace_back(rowAxisName(grid.analysis));
    for (const ListedValue& row : grid.rows) {
        column.texts.push_back(row.text);
    }
    column.texts.emplace_back("breakeven");
    for (const std::string& text : column.texts) {
        column.width = std::max(column.width, text.size());
    }
    return column;
}

TextColumn textColumn(const Grid& grid, const GridColumn& source) {
    TextColumn column;
    column.texts.push_back(aligned(shownHeading(grid.analysis, grid.across, source.heading.value)));
    for (const std::optional<float>& cell : source.cells) {
        column.texts.push_back(
            aligned(cell ? shownCell(grid.analysis, grid.figure, *cell) : "error"));
    }
    column.texts.push_back(aligned(shownBreakeven(grid.analysis, source.breakeven)));
    for (const std::string& text : column.texts) {
        column.width = std::max(column.width, text.size());
    }
    // Padding goes on the left of a text, so the extra width shows as the gap before the column.
    column.width += ColumnGap;
    return column;
}

void appendRightAligned(std::string& line, const std::string& text, std::size_t width) {
    line.append(width > text.size() ? width - text.size() : 0, ' ');
    line += text;
}

void writeBlock(const TextColumn& labels, const std::vector<TextColumn>& columns, std::size_t first,
                std::size_t end, const TextSink& write) {
    for (std::size_t line = 0; line < labels.texts.size(); ++line) {
        std::string text;
        appendRightAligned(text, labels.texts[line], labels.width);
        for (std::size_t c = first; c < end; ++c) {
            appendRightAligned(text, columns[c].texts[line], columns[c].width);
        }
        // Drops the blanks that aligned left at the end. For a line of blanks alone, npos + 1
        // wraps to 0 and the whole line is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        write(text + "\n");
    }
}

} // namespace

std::string breakevenNotes(const Grid& grid, int width) {
    // A set, so that each note appears once however many columns need it, in the order of the
    // enumeration.
    std::set<BreakevenCase> states;
    for (const GridColumn& column : grid.columns) {
        states.insert(column.breakeven.state);
        // A column can reach breakeven and still hold a failed cell, whose "error" needs its note
        // too.
        if (std::any_of(column.cells.begin(), column.cells.end(),
                        [](const auto& cell) { return !cell; })) {
            states.insert(BreakevenCase::Failed);
        }
    }
    std::string text;
    for (BreakevenCase state : states) {
        const std::string note = breakevenNote(grid.analysis, state);
        if (!note.empty()) {
            text += wrapText(note, width, 2);
        }
    }
    return text;
}

void writeTable(const Grid& grid, int width, const TextSink& write) {
    const TextColumn labels = labelColumn(grid);
    std::vector<TextColumn> columns;
    for (const GridColumn& column : grid.columns) {
        columns.push_back(textColumn(grid, column));
    }
    const std::size_t room = static_cast<std::size_t>(std::max(width, 0));
    for (std::size_t first = 0; first < columns.size();) {
        std::size_t end = first + 1; // at least one column a block, however narrow
        std::size_t used = labels.width + columns[first].width;
        // With labels 9 wide, columns of 11 and room for 40, the block grows from 20 to 31 and
        // stops, as 42 would not fit: two columns a block.
        while (end < columns.size() && used + columns[end].width <= room) {
            used += columns[end++].width;
        }
        if (first > 0) {
            write("\n");
        }
        writeBlock(labels, columns, first, end, write);
        first = end;
    }
    const std::string explained = breakevenNotes(grid, width);
    if (!explained.empty()) {
        write("\n" + explained);
    }
}

} // namespace responda
