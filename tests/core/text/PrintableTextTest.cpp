#include <gtest/gtest.h>

#include <string>

#include "core/text/PrintableText.h"

TEST(PrintableText, ControlCharactersRemovedOrEscaped) {
    const struct {
        const char* name;
        std::string text, without, escaped;
    } rows[] = {
        {"plain", "WALL.DAT", "WALL.DAT", "WALL.DAT"},
        {"terminal title", "\x1b]0;PWNED\x07", "]0;PWNED", "\\x1B]0;PWNED\\x07"},
        {"NUL and DEL", std::string("A\0B\x7f", 4), "AB", "A\\x00B\\x7F"},
        {"tab and line ends", "a\tb\r\n", "ab", "a\\x09b\\x0D\\x0A"},
        {"8-bit bytes stay", "Wand-\xe9", "Wand-\xe9", "Wand-\xe9"},
        {"blank stays", " x ", " x ", " x "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(WithoutControlChars(r.text), r.without);
        EXPECT_EQ(WithControlCharsEscaped(r.text), r.escaped);
    }
}
