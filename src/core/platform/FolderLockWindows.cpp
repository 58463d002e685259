/*
 * Takes the folder lock as a byte-range lock on a handle kept open in m_handle; the destructor
 * closes that handle, and the system then drops the lock.
 */
#include "core/platform/FolderLock.h"

#include <windows.h>

#include "core/platform/WindowsText.h"

FolderLock::~FolderLock() {
    if (m_handle != -1) ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

bool FolderLock::Take(const std::string& path, std::string& reason) {
    // OPEN_ALWAYS creates the lock file when missing; full sharing lets a second process open it
    // as well, so the refusal comes from LockFileEx, not from this open.
    const HANDLE h = ::CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        reason = WindowsErrorText(::GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        reason = "it is not a regular file";
        ::CloseHandle(h);
        return false;
    }
    // A lock on the file's first byte, held by this handle; the system drops it with the handle.
    OVERLAPPED at{};
    // LOCKFILE_FAIL_IMMEDIATELY makes a lock held elsewhere fail at once with ERROR_LOCK_VIOLATION
    // instead of waiting for it.
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD error = ::GetLastError();
        reason = error == ERROR_LOCK_VIOLATION ? "it is held by another process" : WindowsErrorText(error);
        ::CloseHandle(h);
        return false;
    }
    m_handle = reinterpret_cast<std::intptr_t>(h);
    return true;
}
