#include "core/app/ViewerFiles.h"

#include <algorithm>

#include "core/session/FileNames.h"

namespace {
constexpr const char* Extensions[] = {"MOI", "TEM", "TE2", "RH", "BND", "CLI", "TXT"};
}

std::vector<std::pair<std::string, std::string>> ViewerFilters() {
    std::vector<std::pair<std::string, std::string>> filters;
    for (const char* ext : Extensions)
        filters.emplace_back(std::string("*.") + ext, std::string("*.") + ext);
    filters.emplace_back("*.*", "*.*");
    return filters;
}

std::string ViewerExtension(ViewedFile kind) {
    return Extensions[static_cast<int>(kind) - 1];
}

std::string OutputViewName(const std::string& outputName, ViewedFile kind) {
    return outputName + "." + ViewerExtension(kind);
}

std::string ViewerDialogCaption(const std::string& path) {
    return UpperCase(FileNamePart(path));
}

std::vector<std::string> PrintedLines(const std::vector<std::string>& lines,
                                      const std::optional<TextSelection>& selection) {
    const int count = static_cast<int>(lines.size());
    int first = 0, last = count - 1;
    if (selection) {
        first = std::clamp(selection->Start.Line, 0, count);
        last = std::clamp(selection->End.Line, -1, count - 1);
    }
    std::vector<std::string> printed;
    for (int i = first; i <= last; ++i) {
        std::string line = lines[static_cast<std::size_t>(i)];
        if (selection && i == selection->End.Line)
            line.resize(std::min(line.size(), static_cast<std::size_t>(std::max(selection->End.Column, 0))));
        if (selection && i == selection->Start.Line) {
            const auto blanks =
                std::min(line.size(), static_cast<std::size_t>(std::max(selection->Start.Column, 0)));
            std::fill_n(line.begin(), blanks, ' ');
        }
        if (line.size() > static_cast<std::size_t>(ViewerPrintLineLimit)) line.resize(ViewerPrintLineLimit);
        printed.push_back(std::move(line));
    }
    return printed;
}
