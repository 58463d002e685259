#pragma once
// File names as the program keeps them (upper-cased, bare) and finds them on a
// case-sensitive file system.
#include <optional>
#include <string>

// The part after the last "/" or "\".
std::string FileNamePart(const std::string& path);

std::string UpperCase(std::string text);

// A bare file name: every folder part ("/", "\", "..") removed.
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

// The working directory followed by "/" (the root stays "/"): the program directory of a run
// started there. Empty when the working directory cannot be determined.
std::string WorkingDirectoryPath();
