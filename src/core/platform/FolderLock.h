#pragma once
// A lock held on a file while one process works in a folder: a second process asking for the
// same lock is refused at once. The system releases it when the process ends, however it ends,
// so a crash leaves no stale lock behind; the lock file itself stays.
#include <cstdint>
#include <string>

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on `path` (created when missing). False with the reason when another
    // process holds it ("it is held by another process") or the file cannot be opened.
    bool Take(const std::string& path, std::string& reason);

private:
    std::intptr_t m_handle = -1; // a file descriptor, or a HANDLE on Windows; -1 for none
};
