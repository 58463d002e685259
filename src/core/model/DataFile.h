#pragma once
// The input data file (*.DAT): one data set as hand-editable text, CR LF line ends.
#include <string>
#include <string_view>

#include "core/model/InputData.h"
#include "core/session/EditionRules.h"
#include "core/session/SafeSave.h"

struct ProgramState;
class UserPrompts;

enum class ReadResult {
    Read,          // the file was read; missing values kept what they held before
    NotOpened,     // the file could not be opened; nothing changed, no message
    TooManyLayers, // "Too many layers!" shown; the data set is the default one
    BadLayerCount, // a layer count below 1: message shown; the data set is the default one
};

// Reads a data file into `in`, free-format: numbers may be spread over lines, the rest of a
// row's last line is ignored. Called after SetDefaults (keltra) or on the previous data set
// (classic edition). A number that cannot be read, or is not finite, reads as 0. Control
// characters and folder parts are removed from the output and climate file names; a name with
// nothing left becomes the default one ("DEFAULT", "CANADA.CLI"). Text lines are read up to
// 4096 characters. Reports a missing climate file.
// `state` and `rules` say where the climate file is looked up; a refused file loads the defaults.
ReadResult ReadInputDataFile(TInputData& in, ProgramState& state, const EditionRules& rules,
                             const std::string& path, UserPrompts& prompts);

// The same reader over bytes held in memory.
ReadResult ReadInputDataText(TInputData& in, ProgramState& state, const EditionRules& rules,
                             std::string_view bytes, UserPrompts& prompts);

// The complete file text of a data set as the edition writes it.
std::string InputDataFileText(const TInputData& in, const EditionRules& rules);

// Saves the data file with SaveFileSafely: a failed or refused save leaves the old file as it
// was and says why.
SaveResult WriteInputDataFile(const TInputData& in, const EditionRules& rules, const std::string& path);
