#pragma once
// Saving a whole file the way careful editors do: the old file is replaced in one step by a
// complete new one, or not at all. Every file the program saves goes through here.
#include <string>
#include <string_view>

struct SaveResult {
    bool Saved = false;
    std::string Reason; // why not, for a message after the file's name: "it is write-protected"
};

// Writes `bytes` as the file at `path`:
// - a write-protected file, and anything that is not a regular file (a folder, a device, a
//   FIFO), is refused and left as it is;
// - a symbolic link is followed: the file it points to is replaced, the link stays a link;
// - the new file keeps the old file's permission bits (a new file gets the usual ones);
// - the bytes go to a temporary file of a unique name in the target's folder, created
//   exclusively, flushed to the disk and then renamed over the target; the folder is flushed
//   afterwards. On every failure the temporary file is removed again and the target is left
//   unchanged, so two saves to the same name never mix their contents.
SaveResult SaveFileSafely(const std::string& path, std::string_view bytes);
