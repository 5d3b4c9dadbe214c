/*
 * Writes a computed grid in long form, as CSV with a line per cell or as one JSON document. Small
 * builders give fields as name and text pairs: writeTidy takes both its heading and its records
 * from them, and writeJson turns the same texts back into numbers, so both outputs carry the same
 * rounding. An empty text stands for a value that does not apply or could not be worked out, and
 * becomes null in JSON. JsonDocumentWriter relies on its caller to open, fill and end each array
 * in turn and to call close last.
 */
#include "grid/grid_long_form.hpp"

#include "grid/grid_text.hpp"
#include "offer_cli/breakeven_state.hpp"
#include "offer_cli/offer_assumptions.hpp"

#include <nlohmann/json.hpp>

#include <charconv>

namespace responda {

namespace {

using Json = nlohmann::ordered_json;

constexpr int CentPlaces = 2;
constexpr int RoiPlaces = 3;

// The shortest decimal that reads back as the same float.
std::string shortest(float value) {
    char text[32];
    // Fixed notation keeps an exponent out of the text, and a whole value gets no decimal point,
    // so 42 reads "42". to_chars adds no terminating null, hence the string made from the range up
    // to end.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

std::string_view analysisName(OfferAnalysis analysis) {
    return analysis == OfferAnalysis::QuickCheck ? "quick" : "space";
}

struct FieldText {
    const char* name;
    std::string text;
};

// The offer's fields that are the same in every record.
std::vector<FieldText> offerFields(const GridRequest& request) {
    const OfferReading& offer = request.offer;
    const bool quick = offer.analysis == OfferAnalysis::QuickCheck;
    // A field that does not apply keeps its place with an empty text, so the CSV has the same
    // columns for either analysis.
    return {
        {"held_fulfillment", offer.heldFulfillmentCost ? shortest(*offer.heldFulfillmentCost) : ""},
        {"ad_unpaid_pct", quick ? "" : shortest(offer.adUnpaidPct)},
        {"ad_return_pct", quick ? "" : shortest(offer.adReturnPct)},
    };
}

// writeTidy also calls this without a cell, just for the names: the fields are then all present
// with empty texts.
std::vector<FieldText> figureFields(const std::optional<CellFigures>& cell) {
    const auto money = [&](float CellFigures::*field) {
        return cell ? fixedDecimals((*cell).*field, CentPlaces) : "";
    };
    return {
        {"profit", money(&CellFigures::profit)},
        {"roi_pct", cell ? fixedDecimals(cell->roiPct, RoiPlaces) : ""},
        {"profit_per_order", money(&CellFigures::profitPerOrder)},
        {"cost_per_order", money(&CellFigures::costPerOrder)},
        {"profit_per_thousand", money(&CellFigures::profitPerThousand)},
    };
}

// breakevenJson picks these fields by position, so their order is fixed. Both numbers are empty
// unless breakeven is reached, which keeps the words of csvBreakeven out of a numeric field.
std::vector<FieldText> breakevenFields(OfferAnalysis analysis, const ColumnBreakeven& b) {
    const bool reached = b.state == BreakevenCase::Reached;
    return {
        {"breakeven", reached ? csvBreakeven(analysis, b) : ""},
        {"breakeven_state", std::string(breakevenStateName(b.state))},
        {"breakeven_solved", reached ? shortest(b.solved) : ""},
    };
}

std::string pieces(const GridRequest& request) {
    return request.offer.analysis == OfferAnalysis::QuickCheck ? shortest(request.offer.pieces)
                                                               : "";
}

// The cost and the price of a column.
std::pair<ListedValue, ListedValue> costAndPrice(const GridRequest& request,
                                                 const GridColumn& column) {
    return request.columns == GridColumns::Cost ? std::pair{column.heading, request.fixed}
                                                : std::pair{request.fixed, column.heading};
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        // The comma is left out while the line is empty, so the first field must have text; the
        // heading and the records both begin with the analysis. Nothing is quoted here: a text
        // that may hold a comma must come in quoted.
        line += (line.empty() ? "" : ",") + field;
    }
    return line + "\n";
}

template <typename Fields> void appendNames(std::vector<std::string>& names, const Fields& f) {
    for (const auto& field : f) {
        names.emplace_back(field.name);
    }
}

template <typename Fields> void appendTexts(std::vector<std::string>& texts, const Fields& f) {
    for (const auto& field : f) {
        texts.push_back(field.text);
    }
}

// The values come first, then the sources: defaults a and b give the names a, b, a_source,
// b_source. The same loops serve names and texts, so the heading and the records line up.
std::vector<std::string> defaultsFields(const std::vector<DefaultInUse>& used, bool names) {
    std::vector<std::string> fields;
    for (const DefaultInUse& field : used) {
        fields.push_back(names ? field.name : shortest(field.value));
    }
    for (const DefaultInUse& field : used) {
        fields.push_back(names ? field.name + "_source" : field.source);
    }
    return fields;
}

// Text with a comma, a quote or a line feed is put in quotes and a quote inside it is doubled, so
// a"b becomes "a""b".
std::string quotedIfNeeded(std::string text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// A decimal text as a JSON number: whole numbers without a fraction.
Json number(const std::string& text) {
    // At most 15 characters reach stoll, well within a long long; longer or fractional texts
    // become doubles. So "1500" gives 1500 and "12.50" gives 12.5. An empty text would make either
    // conversion throw, so numberOrNull tests for it first.
    if (text.find_first_of(".eE") == std::string::npos && text.size() < 16) {
        return std::stoll(text);
    }
    return std::stod(text);
}

Json numberOrNull(const std::string& text) {
    return text.empty() ? Json() : number(text);
}

Json breakevenJson(OfferAnalysis analysis, const ColumnBreakeven& b) {
    const std::vector<FieldText> fields = breakevenFields(analysis, b);
    return {{"value", numberOrNull(fields[0].text)},
            {"state", fields[1].text},
            {"solved", numberOrNull(fields[2].text)}};
}

Json cellJson(const std::optional<CellFigures>& cell) {
    // A cell without figures is null as a whole, not an object of nulls.
    if (!cell) {
        return Json();
    }
    Json json = Json::object();
    for (const FieldText& field : figureFields(cell)) {
        json[field.name] = numberOrNull(field.text);
    }
    return json;
}

Json assumptionsJson(const GridRequest& request, const OfferDefaults& defaults) {
    Json json = Json::object();
    json["pieces"] = numberOrNull(pieces(request));
    for (const FieldText& field : offerFields(request)) {
        json[field.name] = numberOrNull(field.text);
    }
    Json used = Json::object();
    for (const DefaultInUse& field : defaultsInUse(defaults)) {
        // Going through the shortest text hides the widening from float to double: 0.1 is written
        // as 0.1, not as 0.10000000149011612.
        used[field.name] = {{"value", number(shortest(field.value))}, {"source", field.source}};
    }
    json["defaults"] = used;
    return json;
}

// One JSON object, written a member or an array's element at a time, laid out as
// nlohmann's dump with an indent of two lays out the whole document.
class JsonDocumentWriter {
  public:
    explicit JsonDocumentWriter(const TextSink& write) : write_(write) { write_("{"); }

    void member(std::string_view name, const Json& value) {
        startMember(name);
        write_(indented(value, 1));
    }
    void beginArray(std::string_view name) {
        startMember(name);
        write_("[");
        // One counter serves whichever array is open, so it starts afresh here and arrays cannot
        // be nested.
        elements_ = 0;
    }
    void element(const Json& value) {
        write_(elements_++ == 0 ? "\n    " : ",\n    ");
        write_(indented(value, 2));
    }
    void endArray() { write_(elements_ == 0 ? "]" : "\n  ]"); }
    void close() { write_(members_ == 0 ? "}\n" : "\n}\n"); }

  private:
    void startMember(std::string_view name) {
        write_(members_++ == 0 ? "\n  " : ",\n  ");
        write_(Json(name).dump() + ": ");
    }
    // The value as it reads `depth` levels down: no string holds a line break, so
    // every one of them starts a line of the layout.
    static std::string indented(const Json& value, int depth) {
        // dump lays the value out as if it stood at the left margin. Its first line continues the
        // line already begun, so just the lines after a break are shifted: by two blanks at depth
        // 1, by four at depth 2.
        const std::string text = value.dump(2);
        const std::string margin(static_cast<std::size_t>(2 * depth), ' ');
        std::string shifted;
        shifted.reserve(text.size());
        for (const char c : text) {
            shifted += c;
            if (c == '\n') {
                shifted += margin;
            }
        }
        return shifted;
    }

    // Held by reference, so the sink must outlive the writer.
    const TextSink& write_;
    int members_ = 0;
    int elements_ = 0;
};

} // namespace

// The groups of fields must be appended in the same order to the heading and to each record: the
// six leading fields, figures, breakeven, offer, defaults. Three columns of four rows give the
// heading and twelve records.
void writeTidy(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid,
               const TextSink& write) {
    const OfferAnalysis analysis = grid.analysis;
    const bool quick = analysis == OfferAnalysis::QuickCheck;
    const std::vector<DefaultInUse> used = defaultsInUse(defaults);
    const std::vector<FieldText> offer = offerFields(request);

    std::vector<std::string> header{"analysis", "pieces",       "cost",
                                    "price",    "response_pct", "orders"};
    appendNames(header, figureFields(std::nullopt));
    appendNames(header, breakevenFields(analysis, {}));
    appendNames(header, offer);
    const std::vector<std::string> defaultNames = defaultsFields(used, true);
    header.insert(header.end(), defaultNames.begin(), defaultNames.end());
    write(csvLine(header));

    std::vector<std::string> defaultTexts;
    for (const std::string& text : defaultsFields(used, false)) {
        defaultTexts.push_back(quotedIfNeeded(text));
    }
    for (const GridColumn& column : grid.columns) {
        const auto [cost, price] = costAndPrice(request, column);
        // The index is shared with column.figures, which must hold an entry for each row, even
        // where the cell has no figures.
        for (std::size_t row = 0; row < grid.rows.size(); ++row) {
            std::vector<std::string> fields{std::string(analysisName(analysis)),
                                            pieces(request),
                                            cost.text,
                                            price.text,
                                            quick ? grid.rows[row].text : "",
                                            quick ? "" : grid.rows[row].text};
            appendTexts(fields, figureFields(column.figures[row]));
            appendTexts(fields, breakevenFields(analysis, column.breakeven));
            appendTexts(fields, offer);
            fields.insert(fields.end(), defaultTexts.begin(), defaultTexts.end());
            write(csvLine(fields));
        }
    }
}

// The three arrays are tied by position: cells[c][r] belongs to columns[c] and rows[r], so a
// change to the order of one must be made to the others.
void writeJson(const GridRequest& request, const OfferDefaults& defaults, const Grid& grid,
               const TextSink& write) {
    const OfferAnalysis analysis = grid.analysis;
    JsonDocumentWriter document(write);
    document.member("analysis", analysisName(analysis));
    document.member("assumptions", assumptionsJson(request, defaults));
    document.beginArray("columns");
    for (const GridColumn& column : grid.columns) {
        const auto [cost, price] = costAndPrice(request, column);
        document.element({{"cost", number(cost.text)},
                          {"price", number(price.text)},
                          {"breakeven", breakevenJson(analysis, column.breakeven)}});
    }
    document.endArray();
    document.beginArray("rows");
    for (const ListedValue& row : grid.rows) {
        document.element({{analysis == OfferAnalysis::QuickCheck ? "response_pct" : "orders",
                           number(row.text)}});
    }
    document.endArray();
    document.beginArray("cells"); // by column, then by row
    for (const GridColumn& column : grid.columns) {
        Json columnCells = Json::array();
        for (const std::optional<CellFigures>& cell : column.figures) {
            columnCells.push_back(cellJson(cell));
        }
        document.element(columnCells);
    }
    document.endArray();
    document.close();
}

} // namespace responda
