#pragma once
// Writing comma-separated rows as RFC 4180 has them, for the tables the tools write (a case's
// result row, a sweep's listing and summary).
#include <string>
#include <string_view>
#include <vector>

// One field as written: in quotes (inner quotes doubled) when it holds a comma, a quote, a line
// break or leading or trailing blanks.
std::string CsvField(std::string_view value);

// A row of fields followed by CR LF.
std::string CsvLine(const std::vector<std::string>& cells);
