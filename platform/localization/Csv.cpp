/*
 * Splits text into rows and cells in one forward pass: each step cuts what it has read from the
 * front of the view, and ParseCsv decides from the character left there whether the row goes on.
 */
#include "platform/localization/Csv.h"

#include <algorithm>

namespace {

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Leaves `text` at the separator or line end after the cell.
std::optional<std::string> ReadCell(std::string_view& text, char separator) {
    std::string cell;
    // Each turn reads one quoted stretch. A quote straight after it means a doubled quote: "a""b"
    // reads a, adds a quote, then reads b.
    while (Consume(text, "\"")) {
        const size_t close = text.find('"');
        if (close == std::string_view::npos) return std::nullopt;
        cell += text.substr(0, close);
        text.remove_prefix(close + 1);
        if (text.starts_with('"')) cell += '"';
    }
    const size_t end = std::min(text.find_first_of(std::string{separator, '\n'}), text.size());
    cell += text.substr(0, end);
    text.remove_prefix(end);
    return cell;
}

}  // namespace

std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, char separator) {
    Consume(text, "\xEF\xBB\xBF");
    std::vector<CsvRow> rows;
    while (!text.empty()) {
        if (Consume(text, "\n")) continue;
        CsvRow& row = rows.emplace_back();
        // A row gets at least one cell, so callers may use front(); a separator at the very end
        // adds an empty cell.
        do {
            auto cell = ReadCell(text, separator);
            if (!cell) return std::nullopt;
            row.push_back(std::move(*cell));
        } while (Consume(text, {&separator, 1}));
    }
    return rows;
}
