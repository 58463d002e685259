#include "core/platform/Files.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "core/platform/WindowsText.h"

namespace {

constexpr int MaxNameAttempts = 100; // unique names tried before giving up
// A virus scanner or an indexer holds a file it has just seen for a moment; a replace that
// meets such a handle is tried again for about a second before it is given up.
constexpr int ReplaceAttempts = 20;
constexpr DWORD ReplacePauseMs = 50;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The attributes a replaced file keeps; read-only files are refused before.
constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

struct Handle {
    HANDLE h;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool Valid() const { return h != INVALID_HANDLE_VALUE; }
    HANDLE Release() {
        HANDLE r = h;
        h = INVALID_HANDLE_VALUE;
        return r;
    }
};

// Opens what `path` names without blocking (FILE_FLAG_BACKUP_SEMANTICS opens folders too).
HANDLE OpenExisting(const std::string& path, DWORD access) {
    return ::CreateFileW(WidePath(path).c_str(), access, ShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Why an open handle is not a regular file on a disk; empty when it is one.
std::string NotRegularReason(HANDLE h) {
    if (::GetFileType(h) != FILE_TYPE_DISK) return "it is not a regular file"; // NUL, CON, pipes
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) return WindowsErrorText(::GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return "it is a folder, not a file";
    return {};
}

// The C library's stream over a Windows handle, in binary mode (no line-end translation).
std::FILE* StreamOf(Handle& file, int flags, const char* mode, std::string& reason) {
    const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file.h), flags | _O_BINARY);
    if (fd < 0) {
        reason = "the file cannot be opened as a stream";
        return nullptr;
    }
    file.Release();
    std::FILE* f = ::_fdopen(fd, mode);
    if (f == nullptr) {
        reason = "the file cannot be opened as a stream";
        ::_close(fd);
    }
    return f;
}

// A new file beside `target` under a name nobody else holds: CREATE_NEW never reuses or follows
// an existing entry.
HANDLE CreateUniqueTemporary(const std::filesystem::path& target, std::wstring& tempPath) {
    std::random_device seed;
    std::mt19937_64 pick(seed() ^ (static_cast<std::uint64_t>(::GetCurrentProcessId()) << 32));
    static constexpr wchar_t Letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        std::wstring name = L".ksave-";
        for (int i = 0; i < 8; ++i)
            name.push_back(Letters[pick() % (sizeof Letters / sizeof Letters[0] - 1)]);
        tempPath = (target.parent_path() / name).wstring();
        const HANDLE h = ::CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return h;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

bool WriteAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(h, bytes.data(), chunk, &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool InUse(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// Deletes a file that may still be held for a moment by a save running beside this one.
void RemoveSoon(const std::wstring& path) {
    for (int attempt = 1;
         !::DeleteFileW(path.c_str()) && InUse(::GetLastError()) && attempt < ReplaceAttempts; ++attempt)
        ::Sleep(ReplacePauseMs);
}

// The target is open in another program: a file that is open can be renamed (when its readers
// share it for deleting), though not replaced. So the old file steps aside, the new one takes
// its name and the old one is deleted, which the system completes when its last reader closes
// it. Should the new file not get the name, the old one gets it back (unless a save running
// beside this one has taken it meanwhile).
bool ReplaceThroughAside(const std::wstring& temp, const std::wstring& target, DWORD& error) {
    const std::wstring aside = temp + L"-old";
    if (!::MoveFileExW(target.c_str(), aside.c_str(), 0)) {
        error = ::GetLastError();
        return false;
    }
    const bool moved =
        ::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    error = moved ? ERROR_SUCCESS : ::GetLastError();
    if (moved || !::MoveFileExW(aside.c_str(), target.c_str(), 0)) RemoveSoon(aside);
    return moved;
}

// Renames the temporary file over the target in one step. MOVEFILE_WRITE_THROUGH and the file
// system's journal stand for POSIX's flush of the folder.
bool MoveIntoPlace(const std::wstring& temp, const std::wstring& target, bool exists, DWORD& error) {
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        error = ::GetLastError();
        if (exists && InUse(error) && ReplaceThroughAside(temp, target, error)) return true;
        if (!InUse(error) || attempt == ReplaceAttempts) return false;
        ::Sleep(ReplacePauseMs);
    }
}

} // namespace

std::filesystem::path NativePath(const std::string& path) {
    return std::filesystem::path(WidePath(path));
}

std::string PathText(const std::filesystem::path& path) {
    return NarrowPath(path.native());
}

PathState InspectPath(const std::string& path) {
    Handle h(OpenExisting(path, 0));
    if (!h.Valid()) {
        // Held open by a program that shares nothing: its attributes can still be read.
        const DWORD attributes = ::GetFileAttributesW(WidePath(path).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return {};
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {PathKind::Folder, false};
        return {PathKind::RegularFile, (attributes & FILE_ATTRIBUTE_READONLY) != 0};
    }
    if (::GetFileType(h.h) != FILE_TYPE_DISK) return {PathKind::Other, false};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h.h, &info)) return {PathKind::Other, false};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {PathKind::Folder, false};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return {PathKind::RegularFile, true};
    // Denied by the file's security settings: only an open for writing tells.
    Handle writer(OpenExisting(path, FILE_WRITE_DATA));
    return {PathKind::RegularFile, !writer.Valid() && ::GetLastError() == ERROR_ACCESS_DENIED};
}

std::FILE* OpenRegularFileForReading(const std::string& path, std::string& reason) {
    // Shared for deleting too, so a careful save elsewhere may replace the file meanwhile.
    Handle h(OpenExisting(path, GENERIC_READ));
    if (!h.Valid()) {
        reason = WindowsErrorText(::GetLastError());
        return nullptr;
    }
    reason = NotRegularReason(h.h);
    if (!reason.empty()) return nullptr;
    return StreamOf(h, _O_RDONLY, "rb", reason);
}

AppendTarget OpenRegularFileForAppending(const std::string& path, std::string& reason) {
    const std::wstring wide = WidePath(path);
    AppendTarget target;
    Handle h(::CreateFileW(wide.c_str(), GENERIC_WRITE, ShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr));
    if (h.Valid())
        target.Created = true;
    else if (::GetLastError() == ERROR_FILE_EXISTS)
        h.h = ::CreateFileW(wide.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!h.Valid()) {
        reason = WindowsErrorText(::GetLastError());
        return {};
    }
    reason = NotRegularReason(h.h);
    if (!reason.empty()) return {};
    LARGE_INTEGER size{};
    ::GetFileSizeEx(h.h, &size);
    target.Size = size.QuadPart;
    target.File = StreamOf(h, _O_WRONLY | _O_APPEND, "ab", reason);
    return target.File ? target : AppendTarget{};
}

bool TruncateOpenFile(std::FILE* file) {
    return std::fflush(file) == 0 && ::_chsize(::_fileno(file), 0) == 0;
}

bool ReplaceFileContents(const std::string& target, std::string_view bytes, std::string& reason) {
    const std::wstring wideTarget = WidePath(target);
    const DWORD oldAttributes = ::GetFileAttributesW(wideTarget.c_str());
    const bool exists = oldAttributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) {
        reason = WindowsErrorText(::GetLastError());
        return false;
    }
    std::wstring temp;
    Handle h(CreateUniqueTemporary(NativePath(target), temp));
    if (!h.Valid()) {
        reason = WindowsErrorText(::GetLastError());
        return false;
    }
    const auto abandon = [&](DWORD error) {
        ::DeleteFileW(temp.c_str());
        reason = WindowsErrorText(error);
        return false;
    };
    if (!WriteAll(h.h, bytes) || !::FlushFileBuffers(h.h)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(h.Release());
        return abandon(error);
    }
    if (!::CloseHandle(h.Release())) return abandon(::GetLastError());
    // The new file keeps the old one's attributes (NTFS keeps its creation time by itself: a
    // name taken again within seconds gets the creation time of the file that had it).
    if (exists && (oldAttributes & KeptAttributes) != 0)
        ::SetFileAttributesW(temp.c_str(), oldAttributes & KeptAttributes);
    DWORD error = ERROR_SUCCESS;
    // A file that another program holds open without letting it be deleted cannot be renamed
    // over (the system says "access denied"); its write protection was checked before.
    if (!MoveIntoPlace(temp, wideTarget, exists, error))
        return abandon(InUse(error) && exists ? ERROR_SHARING_VIOLATION : error);
    return true;
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    Handle x(OpenExisting(a, 0)), y(OpenExisting(b, 0));
    BY_HANDLE_FILE_INFORMATION ix{}, iy{};
    return x.Valid() && y.Valid() && ::GetFileInformationByHandle(x.h, &ix) &&
           ::GetFileInformationByHandle(y.h, &iy) && ix.dwVolumeSerialNumber == iy.dwVolumeSerialNumber &&
           ix.nFileIndexHigh == iy.nFileIndexHigh && ix.nFileIndexLow == iy.nFileIndexLow;
}

bool SameSpelledPath(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Normal form first: "/" and "\\" are the same separator here.
    const std::wstring x = a.lexically_normal().native(), y = b.lexically_normal().native();
    return ::CompareStringOrdinal(x.c_str(), -1, y.c_str(), -1, TRUE) == CSTR_EQUAL;
}
