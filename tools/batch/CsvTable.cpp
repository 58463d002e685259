#include "CsvTable.h"

CsvTable ParseCsv(std::string_view text) {
    CsvTable table;
    int line = 1;
    std::size_t i = 0;
    // A UTF-8 byte order mark, as spreadsheets write it, is not part of the first field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < text.size()) {
        CsvRow row;
        row.Line = line;
        bool blank = true; // a line without any character is no row
        for (;;) {
            std::string cell;
            if (i < text.size() && text[i] == '"') {
                blank = false;
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        table.Error = "line " + std::to_string(opened) + ": a quoted field is not closed";
                        return table;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n') ++line;
                    cell.push_back(text[i++]);
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    table.Error =
                        "line " + std::to_string(line) + ": text after the closing quote of a field";
                    return table;
                }
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                    cell.push_back(text[i++]);
                if (!cell.empty()) blank = false;
            }
            row.Cells.push_back(std::move(cell));
            if (i < text.size() && text[i] == ',') {
                blank = false;
                ++i;
                continue;
            }
            break;
        }
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
        ++line;
        if (!blank) table.Rows.push_back(std::move(row));
    }
    return table;
}
