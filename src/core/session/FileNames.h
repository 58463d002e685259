#pragma once
// File names as the program keeps them (upper-cased, bare) and finds them on a
// case-sensitive file system.
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The part after the last "/" or "\".
std::string FileNamePart(const std::string& path);

std::string UpperCase(std::string text);

// A bare file name: control characters (codes below 32, and 127) and every folder part ("/",
// "\", "..") removed; empty when nothing usable is left. A NUL inside a name would otherwise
// cut the path short wherever it is opened.
std::string BareFileName(const std::string& name);

// The path of `name` in `folder` (which ends in "/" or is empty for the working directory):
// the exact name when it exists, else the first entry of the folder that matches it
// case-insensitively; nothing when neither exists.
std::optional<std::string> FindFile(const std::string& folder, const std::string& name);

// `path` as seen from `folder` (which ends in "/" or is empty): an absolute path as it is,
// anything else inside the folder.
std::string PathInFolder(const std::string& folder, const std::string& path);

// The folder part of a path, ending in "/": "/home/u/wall.dat" gives "/home/u/"; empty for a
// bare name.
std::string FolderOf(const std::string& path);

// Whether the two paths name one existing file, however they are spelled (links, "..", case
// on a case-insensitive file system): compared by file identity.
bool SameFile(const std::string& a, const std::string& b);

// Whether the two paths name one file: the same existing file (SameFile), or the same place
// once "..", "." and symbolic links of the existing folders are resolved, for files a run has
// not created yet.
bool SameTarget(const std::string& a, const std::string& b);

// The working directory followed by "/" (the root stays "/"): the program directory of a run
// started there. Empty when the working directory cannot be determined.
std::string WorkingDirectoryPath();

// The extension a file-dialog pattern names: "png" for "*.png"; empty for "*.*", "*" or a
// list of patterns.
std::string PatternExtension(const std::string& pattern);

// The name a save dialog gives for `typed` when entry `chosen` (1-based) of `filters` (display
// text, pattern) was selected: a name whose extension one of the filters names is kept (a typed
// format wins over the filter); any other name gets the chosen filter's extension appended.
std::string NameForChosenFilter(const std::string& typed,
                                const std::vector<std::pair<std::string, std::string>>& filters, int chosen);
