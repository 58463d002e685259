#pragma once
// Opening a file for reading only when it is a regular file: a folder, a device (/dev/zero) or
// a FIFO would give endless or blocking reads to readers that expect a file's end.
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// The file at `path` opened for binary reading; nothing when it cannot be opened or is not a
// regular file, with the reason in `reason` ("Permission denied", "it is not a regular file").
// Never blocks on a FIFO.
FileHandle OpenRegularFile(const std::string& path, std::string& reason);
