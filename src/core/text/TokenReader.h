#pragma once
// Free-format reading of the program's text files: numbers are runs of characters above the
// blank, separated by anything at or below it (line ends included); texts are read by line.
// The data end at the physical end of the file or at a Ctrl-Z (code 26). Never reads out of
// bounds whatever the bytes; lines may end in CR LF, LF or CR.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/RegularFile.h"

class TokenReader {
public:
    // Reads bytes held by the caller, who keeps them alive while reading.
    explicit TokenReader(std::string_view bytes);
    // Reads a regular file in binary mode; nothing when it cannot be opened or is not a regular
    // file (a folder or a device would never end), with the reason in `reason` when given.
    static std::optional<TokenReader> OpenFile(const std::string& path, std::string* reason = nullptr);

    // At the end of the data (end of the file or a Ctrl-Z).
    bool AtEnd();
    // The next number: at most 64 characters for a real, 32 for an integer (a longer run is
    // continued by the next read). 0 at the end of the data, for a token that is not one
    // number and for a value that is not finite or out of range.
    double ReadReal();
    std::int32_t ReadInteger();
    // Moves to the beginning of the next line.
    void SkipLine();
    // Up to maxChars characters of the current line; stays on the line.
    std::string ReadText(std::size_t maxChars);
    // Up to maxChars characters of the current line, then moves to the next line: a text line
    // of any length costs no more memory than its limit.
    std::string ReadLine(std::size_t maxChars);

private:
    int Peek(); // the next byte (0..255), or -1 at the end of the data
    void Advance();
    std::string ReadToken(std::size_t maxChars);

    FileHandle m_file;
    std::vector<char> m_buffer;
    std::string_view m_data;
    std::size_t m_pos = 0;
    bool m_ended = false;
};
