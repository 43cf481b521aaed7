/// Reads comma-separated text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;

/// Rows end at "\n". A cell that starts with a double quote may hold separators, line ends and doubled quotes.
/// A byte-order mark and empty lines are skipped. None when a quote is never closed, as in a cut-off file.
std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, char separator = ',');
