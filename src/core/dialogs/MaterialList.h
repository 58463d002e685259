#pragma once
// The material list Mtrlkeltra.txt: one material a line, a free name followed by six numbers
// (Dv [mm2/s], Phi [%], w1 [kg/m3], w2 [kg/m3], Lambda [W/(m K)], Capacity [MJ/(m3 K)]).
// The lines are offered whole; the numbers are read from the right, so a name may hold
// blanks and digits.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* MaterialListFileName = "Mtrlkeltra.txt";
inline constexpr std::size_t MaterialListMaxLines = 1001;
// The longest line kept [characters]; a material's name and numbers fit many times over.
inline constexpr std::size_t MaterialLineLength = 1024;

// The lines of the material list in `folder` (which ends in "/" or is empty for the working
// directory), unchanged but for their line ends, at most 1001 of them and at most 1024
// characters of each; nothing when the file cannot be opened or is not a regular file, so the
// caller can say "Could not find Mtrlkeltra.txt!".
std::optional<std::vector<std::string>> LoadMaterialList(const std::string& folder);

// The same for a file given by its path.
std::optional<std::vector<std::string>> ReadMaterialListFile(const std::string& path);

// The same for the bytes of a list held in memory.
std::vector<std::string> ReadMaterialListText(std::string_view bytes);

// Takes the last blank-separated number off `text`: trims characters up to the blank from both
// ends, converts the part after the last blank to the nearest 32-bit float and cuts it off.
// On failure (empty part, or not a number) returns false and leaves the trimmed text.
bool TakeLastNumber(std::string& text, float& number);

// The six numbers at the end of a material line, in the order Dv, Phi, W1, W2, Lambda,
// Capacity (display units); false when fewer than six can be read.
bool ReadMaterialValues(const std::string& line, std::array<float, 6>& values);

// The name of a material line: the line without its six numbers, blanks around it removed;
// nothing when six numbers cannot be read.
std::optional<std::string> MaterialNameOf(const std::string& line);

// The first line of the list that names the material `name`, by its name or by the text a data
// file holds for it (the line's first 50 characters); nothing when no line does.
std::optional<std::size_t> FindMaterial(const std::vector<std::string>& lines, std::string_view name);
