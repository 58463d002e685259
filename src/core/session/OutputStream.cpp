#include "core/session/OutputStream.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> WriteTargetProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt; // missing: it will be created
    if (S_ISDIR(info.st_mode)) return "it is a folder, not a file";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    // No write permission bit at all is write-protected even for a user whom the system would
    // let write (the administrator).
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0)
        return "it is write-protected";
    return std::nullopt;
}

OutputStream::~OutputStream() {
    if (m_file) std::fclose(m_file);
}

bool OutputStream::Open(const std::string& path, std::string& reason) {
    Close();
    m_failed = false;
    m_created = false;
    m_reason.clear();
    if (auto problem = WriteTargetProblem(path)) {
        reason = *problem;
        return false;
    }
    // Non-blocking, so that a FIFO put in the file's place meanwhile cannot stop the run; the
    // type is checked again on the descriptor.
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0)
        m_created = true;
    else if (errno == EEXIST)
        fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        reason = errno == ENXIO ? "it is not a regular file" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_file = ::fdopen(fd, "ab");
    if (!m_file) {
        reason = std::strerror(errno);
        ::close(fd);
        return false;
    }
    m_sizeAtOpen = info.st_size;
    return true;
}

bool OutputStream::Truncate() {
    if (!m_file) return false;
    errno = 0;
    if (std::fflush(m_file) != 0 || ::ftruncate(::fileno(m_file), 0) != 0) Fail();
    return !m_failed;
}

bool OutputStream::Write(std::string_view bytes) {
    if (!m_file || m_failed) return false;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) Fail();
    return !m_failed;
}

bool OutputStream::Close() {
    if (!m_file) return !m_failed;
    // Lines still in the buffer are written out here; on a full disk this is where it shows.
    errno = 0;
    if (std::fclose(m_file) != 0 && !m_failed) Fail();
    m_file = nullptr;
    return !m_failed;
}

void OutputStream::Fail() {
    if (m_failed) return;
    m_failed = true;
    m_reason = errno != 0 ? std::strerror(errno) : "the write failed";
}
