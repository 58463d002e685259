#pragma once
// The classic viewer's open and save dialogs: both default to "out"; the open dialog lists only
// the output files and "*.*", the save dialog has no filter and no overwrite question.
#include <string>
#include <utility>
#include <vector>

#include "core/session/UserPrompts.h"

namespace classic {

// "*.MOI", "*.TEM", "*.TE2", "*.RH", "*.BND", "*.*", each described by its own pattern.
std::vector<std::pair<std::string, std::string>> OutputViewerFilters();
FileDialogOptions OutputOpenDialog(); // "Open output file"
FileDialogOptions OutputSaveDialog(); // "Save output file"

} // namespace classic
