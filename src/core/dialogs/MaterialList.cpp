#include "core/dialogs/MaterialList.h"

#include <charconv>
#include <cmath>

#include "core/model/InputData.h"
#include "core/session/FileNames.h"
#include "core/text/NumberText.h"
#include "core/text/TokenReader.h"

namespace {

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

void Trim(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlankOrControl(text[end - 1]))
        --end;
    std::size_t begin = 0;
    while (begin < end && IsBlankOrControl(text[begin]))
        ++begin;
    text = text.substr(begin, end - begin);
}

// The float nearest to the decimal token, converted directly rather than through a double so
// that 0.1 becomes the single-precision value nearest 0.1.
std::optional<float> NearestFloat(std::string_view token) {
    const std::optional<double> wide = ParseReal(token);
    if (!wide) return std::nullopt;
    if (!token.empty() && token.front() == '+') token.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size())
        value = static_cast<float>(*wide);          // below the float range: rounds towards 0
    if (!std::isfinite(value)) return std::nullopt; // beyond the float range
    return value;
}

} // namespace

namespace {
std::vector<std::string> ReadLines(TokenReader& reader) {
    std::vector<std::string> lines;
    while (!reader.AtEnd() && lines.size() < MaterialListMaxLines)
        lines.push_back(reader.ReadLine(MaterialLineLength));
    return lines;
}
} // namespace

std::optional<std::vector<std::string>> ReadMaterialListFile(const std::string& path) {
    std::optional<TokenReader> reader = TokenReader::OpenFile(path);
    if (!reader) return std::nullopt;
    return ReadLines(*reader);
}

std::vector<std::string> ReadMaterialListText(std::string_view bytes) {
    TokenReader reader(bytes);
    return ReadLines(reader);
}

std::optional<std::vector<std::string>> LoadMaterialList(const std::string& folder) {
    const std::optional<std::string> path = FindFile(folder, MaterialListFileName);
    if (!path) return std::nullopt;
    return ReadMaterialListFile(*path);
}

bool TakeLastNumber(std::string& text, float& number) {
    Trim(text);
    const std::size_t blank = text.rfind(' ');
    const std::size_t start = blank == std::string::npos ? 0 : blank + 1;
    const std::string_view token = std::string_view(text).substr(start);
    if (token.empty()) return false;
    const std::optional<float> value = NearestFloat(token);
    if (!value) return false;
    number = *value;
    text.resize(start);
    return true;
}

bool ReadMaterialValues(const std::string& line, std::array<float, 6>& values) {
    std::string text = line;
    // Read from the right: Capacity first, Dv last.
    for (int i = 5; i >= 0; --i) {
        if (!TakeLastNumber(text, values[static_cast<std::size_t>(i)])) return false;
    }
    return true;
}

std::optional<std::string> MaterialNameOf(const std::string& line) {
    std::string text = line;
    float number = 0;
    for (int i = 0; i < 6; ++i)
        if (!TakeLastNumber(text, number)) return std::nullopt;
    Trim(text);
    return text;
}

std::optional<std::size_t> FindMaterial(const std::vector<std::string>& lines, std::string_view name) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string stored = lines[i].substr(0, MaterialNameLength);
        Trim(stored);
        if (MaterialNameOf(lines[i]) == name || (!name.empty() && stored == name)) return i;
    }
    return std::nullopt;
}
