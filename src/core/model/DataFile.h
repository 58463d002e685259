#pragma once
// The input data file (*.DAT): one data set as hand-editable text, CR LF line ends.
#include <string>
#include <string_view>

#include "core/app/EditionRules.h"
#include "core/model/InputData.h"

struct Session;
class UserPrompts;

enum class ReadResult {
    Read,          // the file was read; missing values kept what they held before
    NotOpened,     // the file could not be opened; nothing changed, no message
    TooManyLayers, // "Too many layers!" shown; the data set is the default one
    BadLayerCount, // a layer count below 1: message shown; the data set is the default one
};

// Reads a data file into s.Input, free-format: numbers may be spread over lines, the rest of a
// row's last line is ignored. Called after SetDefaults (keltra) or on the previous data set
// (classic edition). A number that cannot be read, or is not finite, reads as 0. Folder parts
// are removed from the output and climate file names. Reports a missing climate file.
ReadResult ReadInputDataFile(Session& s, const std::string& path, UserPrompts& prompts);

// The same reader over bytes held in memory.
ReadResult ReadInputDataText(Session& s, std::string_view bytes, UserPrompts& prompts);

// The complete file text of a data set as the edition writes it.
std::string InputDataFileText(const TInputData& in, const EditionRules& rules);

// Writes the data file through a temporary file in the same folder that then replaces `path`,
// so a failed save never damages an existing file. False on any failure; the old file stays.
bool WriteInputDataFile(const Session& s, const std::string& path);
