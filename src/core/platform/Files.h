#pragma once
// The operating system's file calls that the layers above need, one implementation per system
// (FilesPosix.cpp, FilesWindows.cpp). Paths are text in the system's 8-bit encoding: UTF-8 on
// Linux, the ANSI code page on Windows (what the command line, file dialogs of the classic
// programs and the data files hold there).
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// A path as std::filesystem takes it, and back. On Windows the text is converted through the
// ANSI code page; std::filesystem's own conversion there would read bytes 128..159 as other
// characters (the euro sign among them).
std::filesystem::path NativePath(const std::string& path);
std::string PathText(const std::filesystem::path& path);

enum class PathKind { Missing, RegularFile, Folder, Other };

struct PathState {
    PathKind Kind = PathKind::Missing; // Missing also when it cannot be examined at all
    // A regular file nobody may write: no write permission for this user, or no write bit at
    // all (even for the administrator), or on Windows the read-only attribute.
    bool WriteProtected = false;
};

// What `path` names; symbolic links are followed.
PathState InspectPath(const std::string& path);

// The regular file at `path` opened for binary reading; nullptr, with the reason ("Permission
// denied", "it is a folder, not a file", "it is not a regular file"), for anything else. Never
// blocks on a FIFO or a device. On Windows the file stays open to a careful save of it elsewhere.
std::FILE* OpenRegularFileForReading(const std::string& path, std::string& reason);

struct AppendTarget {
    std::FILE* File = nullptr; // nullptr when refused
    bool Created = false;      // the file did not exist before
    long long Size = 0;        // its size when opened
};

// The regular file at `path` opened for binary writing at its end, created when missing;
// refused (with the reason) when it is not a regular file, without blocking on a FIFO.
AppendTarget OpenRegularFileForAppending(const std::string& path, std::string& reason);

// Empties a file opened for writing; false (with errno set) when that fails.
bool TruncateOpenFile(std::FILE* file);

// Replaces the file at `target` (links already followed by the caller; missing or a regular
// file) by one holding `bytes`, in one step: a temporary file of a unique name beside it,
// created exclusively, takes the old file's permissions (attributes on Windows) and the bytes,
// is flushed to the disk and renamed over the target; then the folder is flushed. On failure
// the temporary file is removed, the target is unchanged and `reason` says why.
bool ReplaceFileContents(const std::string& target, std::string_view bytes, std::string& reason);

// Whether the two paths name one existing file, by the file's identity (device and inode;
// volume and file index on Windows), however they are spelled.
bool SameExistingFile(const std::string& a, const std::string& b);

// Whether two absolute, normalised paths are spelled as one place on this system: byte for
// byte on Linux, ignoring the case of letters on Windows.
bool SameSpelledPath(const std::filesystem::path& a, const std::filesystem::path& b);
