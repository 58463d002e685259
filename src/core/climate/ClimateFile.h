#pragma once
// Reading a climate file (*.CLI) into the climate series: a count line, then eight numbers a
// record (time, Tout, Tin, Iout, Iin, vout, vin, dP), free-format.
#include <optional>
#include <string>
#include <string_view>

#include "core/climate/ClimateData.h"

struct Session;
class UserPrompts;

enum class ClimateReadResult { Read, NotOpened, TooLarge };

// The climate file of the data set as found on disk: keltra looks in the program directory,
// the classic edition in the working directory; exact name first, then ignoring case.
std::optional<std::string> FindClimateFile(const Session& s);

// The path the climate file is read from: the file found, else the name as looked up.
std::string ClimateFilePath(const Session& s);

// The climate file's name as messages show it: ProgramDirectory + name (keltra), the bare name
// (classic edition).
std::string ClimateFileShownName(const Session& s);

// "Climate file " + the shown name + " does not exist!"
std::string ClimateMissingMessage(const Session& s);

// Reads a climate file into `c`. A file that cannot be opened gives Count 0. More than 8762
// records shows "Too large climate file!" and stores the first 8762 (Count 8762). Values that
// cannot be read, or do not fit a 32-bit float, read as 0, as does anything after the end of
// the data (end of file or Ctrl-Z).
ClimateReadResult ReadClimateFile(const std::string& path, TClimateData& c, UserPrompts& prompts);
ClimateReadResult ReadClimateText(std::string_view bytes, TClimateData& c, UserPrompts& prompts);

// Reads the session's climate file into s.Climate; sets s.State.RunInputError when the file
// is too large. The caller clears RunInputError first and shows the status panel around it.
void LoadClimateFile(Session& s, UserPrompts& prompts);
