#include "core/platform/Files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxNameAttempts = 100; // unique names tried before giving up

std::string ErrnoText() {
    return std::strerror(errno);
}

// Opens a new file beside `target` under a name nobody else holds: O_EXCL never reuses or
// follows an existing entry, so a link planted under that name cannot redirect the bytes. The
// name is short and of its own, so a target name as long as the system allows still leaves room.
int CreateUniqueTemporary(const std::filesystem::path& target, std::string& tempPath) {
    std::random_device seed;
    std::mt19937_64 pick(seed() ^ (static_cast<std::uint64_t>(::getpid()) << 32));
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < MaxNameAttempts; ++attempt) {
        std::string name = ".ksave-";
        for (int i = 0; i < 8; ++i)
            name.push_back(Letters[pick() % (sizeof Letters - 1)]);
        tempPath = (target.parent_path() / name).string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A folder's entry survives a crash only once the folder itself is on the disk.
void FlushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Clears O_NONBLOCK once the descriptor is known to be a regular file, then wraps it.
std::FILE* StreamOf(int fd, const char* mode, std::string& reason) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, mode);
    if (f == nullptr) {
        reason = ErrnoText();
        ::close(fd);
    }
    return f;
}

} // namespace

std::filesystem::path NativePath(const std::string& path) {
    return std::filesystem::path(path);
}

std::string PathText(const std::filesystem::path& path) {
    return path.string();
}

PathState InspectPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    if (S_ISDIR(info.st_mode)) return {PathKind::Folder, false};
    if (!S_ISREG(info.st_mode)) return {PathKind::Other, false};
    // No write permission bit at all is write-protected even for a user whom the system would
    // let write (the administrator).
    const bool noWriteBit = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return {PathKind::RegularFile, noWriteBit || ::access(path.c_str(), W_OK) != 0};
}

std::FILE* OpenRegularFileForReading(const std::string& path, std::string& reason) {
    // Non-blocking, so that opening a FIFO without a writer returns at once; the type is then
    // checked on the descriptor itself, not on a name that might have changed meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = ErrnoText();
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        ::close(fd);
        return nullptr;
    }
    return StreamOf(fd, "rb", reason);
}

AppendTarget OpenRegularFileForAppending(const std::string& path, std::string& reason) {
    // Non-blocking, so that a FIFO put in the file's place meanwhile cannot stop the run; the
    // type is checked again on the descriptor.
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    AppendTarget target;
    int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0)
        target.Created = true;
    else if (errno == EEXIST)
        fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        reason = errno == ENXIO ? "it is not a regular file" : ErrnoText();
        return {};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        ::close(fd);
        return {};
    }
    target.Size = info.st_size;
    target.File = StreamOf(fd, "ab", reason);
    return target.File ? target : AppendTarget{};
}

bool TruncateOpenFile(std::FILE* file) {
    return std::fflush(file) == 0 && ::ftruncate(::fileno(file), 0) == 0;
}

bool ReplaceFileContents(const std::string& target, std::string_view bytes, std::string& reason) {
    const std::filesystem::path targetPath(target);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        reason = ErrnoText();
        return false;
    }
    std::string tempPath;
    const int fd = CreateUniqueTemporary(targetPath, tempPath);
    if (fd < 0) {
        reason = ErrnoText();
        return false;
    }
    const auto abandon = [&](std::string why) {
        ::unlink(tempPath.c_str());
        reason = std::move(why);
        return false;
    };
    bool ok = !exists || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) {
        const std::string why = ErrnoText();
        ::close(fd);
        return abandon(why);
    }
    if (::close(fd) != 0) return abandon(ErrnoText());
    if (::rename(tempPath.c_str(), target.c_str()) != 0) return abandon(ErrnoText());
    FlushFolder(targetPath.parent_path());
    return true;
}

bool SameExistingFile(const std::string& a, const std::string& b) {
    struct stat x {
    }, y{};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

bool SameSpelledPath(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a == b;
}
