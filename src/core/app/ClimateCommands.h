#pragma once
// The climate commands of the Input menu: choose the climate file, validate it (count its
// records), and find it for the text view and the chart.
#include <functional>
#include <optional>
#include <string>

struct Session;
class UserPrompts;

// "Could not find climate file " + the file as looked up + "!"; "Climate file " + the bare name
// + " does not exist!" where the edition looks it up in the working folder.
std::string ClimateNotFoundMessage(const Session& s);
// "Could not read climate file " + the file as looked up + "!": it exists but cannot be opened.
std::string ClimateUnreadableMessage(const Session& s);
// "Number of samples : " + count + " (Max=8761)"
std::string ClimateSamplesMessage(int count);

// The climate open dialog, starting at the current climate file. A choice stores its file name
// without the folder, upper-cased (the file is looked up in the program directory later), and
// marks the data set changed; true then. Cancelling changes nothing.
bool ChooseClimateFile(Session& s, UserPrompts& prompts);

// The climate file to show as text; nothing, after the not-found message, when it is missing.
std::optional<std::string> ClimateFileToView(const Session& s, UserPrompts& prompts);

// Reads the climate file into s.Climate for validating or charting, with `status` showing the
// status panel around the read. False, after a message, when the file is missing or cannot
// be opened; a file too large is read up to the capacity after its own message.
bool LoadClimateForView(Session& s, UserPrompts& prompts,
                        const std::function<void(bool visible)>& status = {});

// "Validate climate file": reads the file and tells how many records its first line announces,
// then names the first record holding a value outside the physical range, if any.
void ValidateClimateFile(Session& s, UserPrompts& prompts,
                         const std::function<void(bool visible)>& status = {});
