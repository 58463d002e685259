#pragma once
// A file written piece by piece while a run goes on (the result files, the cell profiles). The
// same targets are refused as by the careful save: a folder, a device, a FIFO (checked without
// blocking) and a write-protected file. Every write and the close are checked, so a full disk
// never passes for a finished run.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

// Why `path` may not be written: "it is a folder, not a file", "it is not a regular file",
// "it is write-protected"; nothing when it is a regular file that may be written or does not
// exist yet. Symbolic links are followed.
std::optional<std::string> WriteTargetProblem(const std::string& path);

class OutputStream {
public:
    OutputStream() = default;
    ~OutputStream();
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // Opens `path` for writing at its end, creating it when missing; its contents stay until
    // Truncate. False with the reason when the target is refused or cannot be opened.
    bool Open(const std::string& path, std::string& reason);
    // Whether Open created the file (so that a run that cannot begin may remove it again).
    bool Created() const { return m_created; }
    // Empties the open file.
    bool Truncate();
    // The file's size when it was opened.
    long long SizeAtOpen() const { return m_sizeAtOpen; }

    // False, and nothing more is written, once a write has failed.
    bool Write(std::string_view bytes);
    // Writes out what is buffered and closes; false when that fails (or a write failed before).
    bool Close();
    bool IsOpen() const { return m_file != nullptr; }
    // Why the last write, truncation or close failed ("No space left on device").
    const std::string& FailureReason() const { return m_reason; }

private:
    void Fail();
    std::FILE* m_file = nullptr;
    std::string m_reason;
    bool m_created = false;
    bool m_failed = false;
    long long m_sizeAtOpen = 0;
};
