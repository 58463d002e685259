#include "core/session/SafeSave.h"

#include "core/session/OutputStream.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int MaxLinkDepth = 40;     // as the kernel's own limit on nested links
constexpr int MaxNameAttempts = 100; // unique names tried before giving up

SaveResult Failed(std::string reason) {
    return SaveResult{false, std::move(reason)};
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// The file a chain of symbolic links ends at; relative links count from their own folder.
bool FollowLinks(fs::path& target, std::string& reason) {
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return true;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            reason = ec.message();
            return false;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    reason = "it is a chain of too many symbolic links";
    return false;
}

// Opens a new file beside `target` under a name nobody else holds: O_EXCL never reuses or
// follows an existing entry, so a link planted under that name cannot redirect the bytes. The
// name is short and of its own, so a target name as long as the system allows still leaves room.
int CreateUniqueTemporary(const fs::path& target, std::string& tempPath) {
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
void FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SaveResult SaveFileSafely(const std::string& path, std::string_view bytes) {
    fs::path target(path);
    std::string reason;
    if (!FollowLinks(target, reason)) return Failed(reason);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Failed(ErrnoText());
    if (auto problem = WriteTargetProblem(target.string())) return Failed(*problem);

    std::string tempPath;
    const int fd = CreateUniqueTemporary(target, tempPath);
    if (fd < 0) return Failed(ErrnoText());
    const auto abandon = [&](std::string why) {
        ::unlink(tempPath.c_str());
        return Failed(std::move(why));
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
    FlushFolder(target.parent_path());
    return SaveResult{true, {}};
}
