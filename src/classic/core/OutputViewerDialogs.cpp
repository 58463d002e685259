#include "classic/core/OutputViewerDialogs.h"

namespace classic {

std::vector<std::pair<std::string, std::string>> OutputViewerFilters() {
    std::vector<std::pair<std::string, std::string>> filters;
    for (const char* pattern : {"*.MOI", "*.TEM", "*.TE2", "*.RH", "*.BND", "*.*"})
        filters.emplace_back(pattern, pattern);
    return filters;
}

FileDialogOptions OutputOpenDialog() {
    FileDialogOptions o;
    o.Title = "Open output file";
    o.DefaultExtension = "out";
    o.Filters = OutputViewerFilters();
    return o;
}

FileDialogOptions OutputSaveDialog() {
    FileDialogOptions o;
    o.Save = true;
    o.Title = "Save output file";
    o.DefaultExtension = "out";
    o.OverwritePrompt = false;
    return o;
}

} // namespace classic
