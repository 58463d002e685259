#pragma once
// The text viewer's file rules: the filter list of its open and save dialogs, which default
// extension and filter entry each view command sets, the captions, and which text a print-out
// holds.
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* ViewerFirstCaption = "Calculated output data";
inline constexpr const char* ViewerSaveQuestion = "Text file has been changed. Do you want to save?";
inline constexpr int ViewerPrintLineLimit = 1023; // characters printed of one line

// The files the viewer is opened on by a command; the value is the filter entry (1-based) the
// command selects.
enum class ViewedFile { MOI = 1, TEM, TE2, RH, BND, CLI, TXT };

// "*.MOI" .. "*.TXT", "*.*": eight entries, each described by its own pattern.
std::vector<std::pair<std::string, std::string>> ViewerFilters();

// The default extension a view command gives both dialogs: "MOI", "TEM", .., "TXT".
std::string ViewerExtension(ViewedFile kind);
inline int ViewerFilterEntry(ViewedFile kind) {
    return static_cast<int>(kind);
}

// The name an Output menu command loads: OutputName + "." + extension, without a folder.
std::string OutputViewName(const std::string& outputName, ViewedFile kind);

// The caption after the viewer's own Open or Save As: the file name without its folder, in
// upper case.
std::string ViewerDialogCaption(const std::string& path);

// A place in the text: line (0-based) and character column in it.
struct TextPosition {
    int Line = 0;
    int Column = 0;
};
struct TextSelection {
    TextPosition Start, End; // Start before End
};

// The lines a print-out holds: all lines, or those of the selection, the first with the
// characters before the selection start blanked so the selected text keeps its column, the
// last ending at the selection end; each cut to 1023 characters.
std::vector<std::string> PrintedLines(const std::vector<std::string>& lines,
                                      const std::optional<TextSelection>& selection);
