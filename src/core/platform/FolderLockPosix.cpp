/*
 * Takes the folder lock with flock on a descriptor kept open in m_handle; the destructor's close,
 * or the end of the process, releases it.
 */
#include "core/platform/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FolderLock::~FolderLock() {
    if (m_handle >= 0) ::close(static_cast<int>(m_handle));
}

bool FolderLock::Take(const std::string& path, std::string& reason) {
    // O_NONBLOCK keeps a FIFO under this name from blocking the open, and O_NOFOLLOW refuses a
    // symbolic link as the last part of the path.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        reason = errno == EWOULDBLOCK ? "it is held by another process" : std::strerror(errno);
        ::close(fd);
        return false;
    }
    m_handle = fd;
    return true;
}
