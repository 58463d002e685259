#pragma once
// Comma-separated tables as RFC 4180 has them: fields in double quotes may hold commas, quotes
// (doubled) and line breaks; lines end in CR LF or LF. Used for the sweep's parameter table,
// its summary and the case results.
#include <string>
#include <string_view>
#include <vector>

#include "core/text/CsvFields.h"

struct CsvRow {
    int Line = 0; // line of the file where the row starts, from 1
    std::vector<std::string> Cells;
};

struct CsvTable {
    std::vector<CsvRow> Rows; // blank lines left out
    std::string Error;        // "line 4: a quoted field is not closed"; empty when read
};

CsvTable ParseCsv(std::string_view text);
