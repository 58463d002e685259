#include "CsvTable.h"

#include <algorithm>

bool CsvReader::Next(CsvRow& row) {
    std::string_view line;
    for (;;) {
        if (!m_error.empty() || !m_lines.Next(line)) {
            if (m_error.empty()) m_error = m_lines.Problem();
            return false;
        }
        // A UTF-8 byte order mark, as spreadsheets write it, is not part of the first field.
        if (!m_started && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        m_started = true;
        if (!line.empty()) break; // a line without any character is no row
    }
    row.Line = int(m_lines.LineNumber());
    row.Cells.clear();
    std::size_t bytes = 0; // of the row, for the limit on quoted line breaks
    std::size_t i = 0;
    for (;;) {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            const std::size_t opened = m_lines.LineNumber();
            ++i;
            for (;;) {
                if (i >= line.size()) {
                    // A line break inside the quotes belongs to the field.
                    cell += m_lines.LineEnd();
                    bytes += line.size();
                    if (m_lines.LineEnd().empty() || !m_lines.Next(line)) {
                        m_error = m_lines.Problem().empty()
                                      ? m_lines.At(opened) + "a quoted field is not closed"
                                      : m_lines.Problem();
                        return false;
                    }
                    if (bytes + line.size() > LineReader::DefaultMaxLine) {
                        m_error = m_lines.At(opened) + "a quoted field runs on over more than " +
                                  std::to_string(LineReader::DefaultMaxLine) + " characters";
                        return false;
                    }
                    i = 0;
                    continue;
                }
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        cell.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell.push_back(line[i++]);
            }
            if (i < line.size() && line[i] != ',') {
                m_error = m_lines.At(m_lines.LineNumber()) + "text after the closing quote of a field";
                return false;
            }
        } else {
            const std::size_t end = std::min(line.find(',', i), line.size());
            cell.assign(line.substr(i, end - i));
            i = end;
        }
        row.Cells.push_back(std::move(cell));
        if (i < line.size()) { // a comma
            ++i;
            continue;
        }
        return true;
    }
}

CsvTable ReadCsvTable(LineReader& lines, std::size_t maxBytes) {
    CsvTable table;
    CsvReader reader(lines);
    std::size_t held = 0;
    for (CsvRow row; reader.Next(row);) {
        held += sizeof row;
        for (const auto& cell : row.Cells)
            held += sizeof cell + cell.size();
        if (held > maxBytes) {
            table.Error = lines.At(std::size_t(row.Line)) + "the table holds more than " +
                          std::to_string(maxBytes >> 20) + " MB";
            return table;
        }
        table.Rows.push_back(std::move(row));
    }
    table.Error = reader.Error();
    return table;
}

CsvTable ParseCsv(std::string_view text) {
    LineReader lines("", text);
    return ReadCsvTable(lines, std::size_t(-1));
}
