#pragma once
// Control characters (codes below 32, and 127) in text that came from a file: file names keep
// none, and messages printed to a terminal show them escaped, so no escape sequence read from
// a file ever reaches the terminal.
#include <string>
#include <string_view>

bool IsControlChar(char c);

// `text` without its control characters.
std::string WithoutControlChars(std::string_view text);

// `text` with every control character written as \xHH (ESC becomes "\x1B").
std::string WithControlCharsEscaped(std::string_view text);
