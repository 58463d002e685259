#include "core/session/FileNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/platform/Files.h"
#include "core/text/PrintableText.h"

namespace {
char UpperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return UpperChar(x) == UpperChar(y); });
}

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

bool IsFile(const std::string& path) {
    return IsFile(NativePath(path));
}
} // namespace

std::string FileNamePart(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        c = UpperChar(c);
    return text;
}

std::string BareFileName(const std::string& name) {
    std::string bare = FileNamePart(WithoutControlChars(name));
    if (bare == "." || bare == "..") bare.clear();
    return bare;
}

std::optional<std::string> FindFile(const std::string& folder, const std::string& name) {
    if (name.empty()) return std::nullopt;
    const std::string exact = folder + name;
    if (IsFile(exact)) return exact;
    if (name.find_first_of("/\\") != std::string::npos) return std::nullopt;

    // Stored names are upper-cased; on a case-sensitive file system look for any spelling.
    // Several spellings may exist: take the first in byte order so the choice is repeatable.
    std::optional<std::string> best;
    std::error_code ec;
    const std::filesystem::path dir = NativePath(folder.empty() ? std::string(".") : folder);
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string entry = PathText(it->path().filename());
        if (!SameIgnoringCase(entry, name) || !IsFile(it->path())) continue;
        if (!best || entry < *best) best = entry;
    }
    if (!best) return std::nullopt;
    return folder + *best;
}

std::string PathInFolder(const std::string& folder, const std::string& path) {
    if (path.empty() || NativePath(path).is_absolute()) return path;
    return folder + path;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool SameFile(const std::string& a, const std::string& b) {
    return SameExistingFile(a, b);
}

bool SameTarget(const std::string& a, const std::string& b) {
    if (SameFile(a, b)) return true;
    std::error_code ea, eb;
    const auto pa = std::filesystem::weakly_canonical(std::filesystem::absolute(NativePath(a), ea), ea);
    const auto pb = std::filesystem::weakly_canonical(std::filesystem::absolute(NativePath(b), eb), eb);
    return !ea && !eb && SameSpelledPath(pa, pb);
}

std::string WorkingDirectoryPath() {
    std::error_code ec;
    std::string dir = PathText(std::filesystem::current_path(ec));
    if (ec || dir.empty()) return {};
    if (dir.back() != '/' && dir.back() != '\\') dir.push_back('/');
    return dir;
}

std::string PatternExtension(const std::string& pattern) {
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) return {};
    const std::string extension = pattern.substr(2);
    if (extension.find_first_of("*?; ") != std::string::npos) return {};
    return extension;
}

std::string NameForChosenFilter(const std::string& typed,
                                const std::vector<std::pair<std::string, std::string>>& filters, int chosen) {
    const std::string name = FileNamePart(typed);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) {
        const std::string typedExtension = name.substr(dot + 1);
        for (const auto& filter : filters) {
            const std::string known = PatternExtension(filter.second);
            if (!known.empty() && SameIgnoringCase(known, typedExtension)) return typed;
        }
    }
    if (chosen < 1 || chosen > static_cast<int>(filters.size()) || name.empty()) return typed;
    const std::string extension = PatternExtension(filters[static_cast<std::size_t>(chosen - 1)].second);
    if (extension.empty()) return typed;
    return typed + (typed.back() == '.' ? "" : ".") + extension;
}
