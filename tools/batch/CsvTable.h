#pragma once
// Comma-separated tables as RFC 4180 has them: fields in double quotes may hold commas, quotes
// (doubled) and line breaks; lines end in CR LF, LF or CR. Used for the sweep's parameter
// table, its summary and the case results. Read row by row through a LineReader: a row, quoted
// line breaks included, is at most as long as the reader's line limit.
#include <string>
#include <string_view>
#include <vector>

#include "core/text/CsvFields.h"
#include "core/text/LineReader.h"

struct CsvRow {
    int Line = 0; // line of the file where the row starts, from 1
    std::vector<std::string> Cells;
};

class CsvReader {
public:
    explicit CsvReader(LineReader& lines) : m_lines(lines) {}
    // The next row, blank lines left out; false at the end of the table and on an error.
    bool Next(CsvRow& row);
    // "NAME line 4: a quoted field is not closed"; empty when the table was read to its end.
    const std::string& Error() const { return m_error; }

private:
    LineReader& m_lines;
    std::string m_error;
    bool m_started = false;
};

struct CsvTable {
    std::vector<CsvRow> Rows; // blank lines left out
    std::string Error;        // as CsvReader::Error, or that the table holds more than maxBytes
};

// The whole table, holding at most about `maxBytes` of cells.
CsvTable ReadCsvTable(LineReader& lines, std::size_t maxBytes);
// A table in memory, read whole.
CsvTable ParseCsv(std::string_view text);
