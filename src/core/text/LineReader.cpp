#include "core/text/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/text/PrintableText.h"

namespace {
constexpr std::size_t FileBufferSize = 1 << 16;
} // namespace

LineReader::LineReader(const std::string& name, std::string_view bytes, std::size_t maxLine)
    : m_name(WithControlCharsEscaped(name)), m_maxLine(maxLine), m_data(bytes) {}

std::optional<LineReader> LineReader::Open(const std::string& path, std::string& reason,
                                           std::size_t maxLine) {
    FileHandle f = OpenRegularFile(path, reason);
    if (!f) return std::nullopt;
    LineReader r(path, std::string_view{}, maxLine);
    r.m_file = std::move(f);
    r.m_buffer.resize(FileBufferSize);
    return r;
}

std::string LineReader::At(std::size_t line) const {
    return (m_name.empty() ? "" : m_name + " ") + "line " + std::to_string(line) + ": ";
}

bool LineReader::Fill() {
    if (!m_file) return false; // bytes in memory: all of them were in m_data
    errno = 0;
    const std::size_t got = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file.get());
    if (got == 0) {
        if (std::ferror(m_file.get()))
            m_problem = At(m_number + 1) + "the file cannot be read further (" +
                        std::string(errno != 0 ? std::strerror(errno) : "read error") + ")";
        return false;
    }
    m_data = std::string_view(m_buffer.data(), got);
    m_pos = 0;
    return true;
}

bool LineReader::Next(std::string_view& line) {
    if (m_done) return false;
    m_line.clear();
    bool started = false; // some byte of this line, or its end, was seen
    for (;;) {
        if (m_pos == m_data.size() && !Fill()) {
            m_done = true;
            if (!m_problem.empty() || !started) return false;
            m_end = "";
            break;
        }
        started = true;
        const char* begin = m_data.data() + m_pos;
        const char* stop = m_data.data() + m_data.size();
        const char* found = std::find_if(begin, stop, [](char c) { return c == '\n' || c == '\r'; });
        const std::size_t length = std::size_t(found - begin);
        if (m_line.size() + length > m_maxLine) {
            m_problem = At(m_number + 1) + "a line longer than " + std::to_string(m_maxLine) +
                        " characters: the rest of the file is not read";
            m_tooLong = true;
            m_done = true;
            return false;
        }
        m_line.append(begin, length);
        m_pos += length;
        if (found == stop) continue;
        ++m_pos;
        if (*found == '\n') {
            m_end = "\n";
            break;
        }
        // A CR: the LF that may follow it can lie in the next block of the file.
        if (m_pos == m_data.size()) Fill();
        if (m_pos < m_data.size() && m_data[m_pos] == '\n') {
            ++m_pos;
            m_end = "\r\n";
        } else {
            m_end = "\r";
        }
        break;
    }
    ++m_number;
    line = m_line;
    return true;
}

std::string CannotOpenMessage(const std::string& path, const std::string& reason) {
    return WithControlCharsEscaped(path) + " cannot be opened (" + reason + ").";
}
