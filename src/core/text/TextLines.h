#pragma once
// Whole text files as bytes and their lines, for readers that report problems by line number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a file read in binary mode; nothing when it cannot be opened.
std::optional<std::string> ReadFileBytes(const std::string& path);

// The lines of `bytes` without their CR LF, LF or CR ends; line i + 1 of the file is element i.
std::vector<std::string_view> SplitLines(std::string_view bytes);
