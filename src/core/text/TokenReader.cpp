#include "core/text/TokenReader.h"

#include "core/text/NumberText.h"

namespace {
constexpr int EndOfData = -1;
constexpr unsigned char CtrlZ = 26;
constexpr std::size_t IntegerChars = 32;
constexpr std::size_t RealChars = 64;
constexpr std::size_t FileBufferSize = 1 << 16;
} // namespace

TokenReader::TokenReader(std::string_view bytes) : m_data(bytes) {}

std::optional<TokenReader> TokenReader::OpenFile(const std::string& path, std::string* reason) {
    std::string why;
    FileHandle f = OpenRegularFile(path, why);
    if (!f) {
        if (reason) *reason = why;
        return std::nullopt;
    }
    TokenReader r{std::string_view{}};
    r.m_file = std::move(f);
    r.m_buffer.resize(FileBufferSize);
    return r;
}

int TokenReader::Peek() {
    if (m_ended) return EndOfData;
    if (m_pos >= m_data.size()) {
        std::size_t got = 0;
        if (m_file) got = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file.get());
        if (got == 0) {
            m_ended = true;
            return EndOfData;
        }
        m_data = std::string_view(m_buffer.data(), got);
        m_pos = 0;
    }
    const auto c = static_cast<unsigned char>(m_data[m_pos]);
    if (c == CtrlZ) {
        m_ended = true; // nothing after a Ctrl-Z is data
        return EndOfData;
    }
    return c;
}

void TokenReader::Advance() {
    ++m_pos;
}

bool TokenReader::AtEnd() {
    return Peek() == EndOfData;
}

std::string TokenReader::ReadToken(std::size_t maxChars) {
    int c = Peek();
    while (c != EndOfData && c <= ' ') {
        Advance();
        c = Peek();
    }
    std::string token;
    while (c > ' ' && token.size() < maxChars) {
        token.push_back(static_cast<char>(c));
        Advance();
        c = Peek();
    }
    return token;
}

double TokenReader::ReadReal() {
    return ParseReal(ReadToken(RealChars)).value_or(0.0);
}

std::int32_t TokenReader::ReadInteger() {
    return ParseInteger(ReadToken(IntegerChars)).value_or(0);
}

void TokenReader::SkipLine() {
    for (int c = Peek(); c != EndOfData; c = Peek()) {
        Advance();
        if (c == '\n') return;
        if (c == '\r') {
            if (Peek() == '\n') Advance();
            return;
        }
    }
}

std::string TokenReader::ReadText(std::size_t maxChars) {
    std::string text;
    for (int c = Peek(); c != EndOfData && c != '\r' && c != '\n' && text.size() < maxChars; c = Peek()) {
        text.push_back(static_cast<char>(c));
        Advance();
    }
    return text;
}

std::string TokenReader::ReadLine(std::size_t maxChars) {
    std::string text = ReadText(maxChars);
    SkipLine();
    return text;
}
