#pragma once
// Reading a climate file (*.CLI) into the climate series: a count line, then eight numbers a
// record (time, Tout, Tin, Iout, Iin, vout, vin, dP), free-format.
#include <optional>
#include <string>
#include <string_view>

#include "core/climate/ClimateData.h"

struct EditionRules;
struct ProgramState;
class UserPrompts;

enum class ClimateReadResult { Read, NotOpened, TooLarge };

// Where a data set's climate file is looked up: keltra looks in the program directory, the
// classic edition in the session's working folder.
struct ClimateFileLocation {
    std::string Folder;      // ends in "/", or empty for the process's working directory
    std::string Name;        // the bare file name of the data set
    bool FolderShown = true; // messages name the folder too (keltra), else the bare name
};
ClimateFileLocation LocateClimateFile(const EditionRules& rules, const ProgramState& state,
                                      const std::string& climateFileName);

// The climate file as found on disk: exact name first, then ignoring case.
std::optional<std::string> FindClimateFile(const ClimateFileLocation& where);

// The path the climate file is read from: the file found, else the name as looked up.
std::string ClimateFilePath(const ClimateFileLocation& where);

// The climate file's name as messages show it: ProgramDirectory + name (keltra), the bare name
// (classic edition).
std::string ClimateFileShownName(const ClimateFileLocation& where);

// "Climate file " + the shown name + " does not exist!"
std::string ClimateMissingMessage(const ClimateFileLocation& where);

// Reads a climate file into `c`. A file that cannot be opened, or is not a regular file, gives
// Count 0 and the reason in `reason` when given. More than 8762
// records shows "Too large climate file!" and stores the first 8762 (Count 8762). Values that
// cannot be read, or do not fit a 32-bit float, read as 0, as does anything after the end of
// the data (end of file or Ctrl-Z).
ClimateReadResult ReadClimateFile(const std::string& path, TClimateData& c, UserPrompts& prompts,
                                  std::string* reason = nullptr);
ClimateReadResult ReadClimateText(std::string_view bytes, TClimateData& c, UserPrompts& prompts);

// Reads the data set's climate file into `c`; sets state.RunInputError when the file is too
// large, or when it exists but cannot be read ("Climate file X cannot be read (reason).", shown
// here). A missing file is left to the run checks. The caller clears RunInputError first and
// shows the status panel around it.
void LoadClimateFile(const ClimateFileLocation& where, TClimateData& c, ProgramState& state,
                     UserPrompts& prompts);
