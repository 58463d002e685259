#pragma once
// The one way text files are read line by line: regular files only (a folder, a device or a
// FIFO is refused at once, see RegularFile), lines ending in CR LF, LF or CR, and a limit on
// the length of a line, so that no file, however large or strange, costs more memory than one
// line. A NUL is kept as any other byte. Problems name the file and the line, with control
// characters in the name escaped.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/RegularFile.h"

class LineReader {
public:
    static constexpr std::size_t DefaultMaxLine = std::size_t(1) << 20;

    // Reads bytes held by the caller, who keeps them alive while reading; `name` names them in
    // problems ("" for none).
    LineReader(const std::string& name, std::string_view bytes, std::size_t maxLine = DefaultMaxLine);
    // Opens the regular file at `path`; nothing when it cannot be opened or is not a regular
    // file, with the reason in `reason` ("it is not a regular file").
    static std::optional<LineReader> Open(const std::string& path, std::string& reason,
                                          std::size_t maxLine = DefaultMaxLine);

    // The next line without its end, valid until the next call. False at the end of the file,
    // and when reading stopped early (a line over the limit, a read error): see Problem().
    bool Next(std::string_view& line);
    // The number of the line last returned, from 1.
    std::size_t LineNumber() const { return m_number; }
    // How that line ended: "\r\n", "\n", "\r", or "" for a last line without an end.
    std::string_view LineEnd() const { return m_end; }
    // Why reading stopped before the end of the file, as "NAME line 7: ..."; empty otherwise.
    const std::string& Problem() const { return m_problem; }
    // Whether it stopped at a line over the limit (rather than at a read error).
    bool TooLong() const { return m_tooLong; }
    // The file's name as messages show it, control characters escaped.
    const std::string& Name() const { return m_name; }
    // "NAME line 7: " for a message about line 7 ("line 7: " when the bytes have no name).
    std::string At(std::size_t line) const;

private:
    bool Fill(); // more bytes in m_data; false at the end of the file or on a read error

    std::string m_name;
    std::size_t m_maxLine;
    FileHandle m_file;
    std::vector<char> m_buffer;
    std::string_view m_data;
    std::size_t m_pos = 0;
    std::string m_line;
    std::string_view m_end;
    std::size_t m_number = 0;
    std::string m_problem;
    bool m_done = false;
    bool m_tooLong = false;
};

// "NAME cannot be opened (REASON)." with control characters in the name escaped.
std::string CannotOpenMessage(const std::string& path, const std::string& reason);
