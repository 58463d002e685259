#include "core/text/PrintableText.h"

#include <algorithm>

bool IsControlChar(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
}

std::string WithoutControlChars(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return !IsControlChar(c); });
    return kept;
}

std::string WithControlCharsEscaped(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (!IsControlChar(c)) {
            shown.push_back(c);
            continue;
        }
        const auto code = static_cast<unsigned char>(c);
        shown += "\\x";
        shown.push_back(Hex[code >> 4]);
        shown.push_back(Hex[code & 15]);
    }
    return shown;
}
