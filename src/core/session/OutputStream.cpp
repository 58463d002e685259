#include "core/session/OutputStream.h"

#include <cerrno>
#include <cstring>

#include "core/platform/Files.h"

std::optional<std::string> WriteTargetProblem(const std::string& path) {
    const PathState state = InspectPath(path);
    switch (state.Kind) {
    case PathKind::Missing:
        return std::nullopt; // it will be created
    case PathKind::Folder:
        return "it is a folder, not a file";
    case PathKind::Other:
        return "it is not a regular file";
    case PathKind::RegularFile:
        break;
    }
    if (state.WriteProtected) return "it is write-protected";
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
    const AppendTarget target = OpenRegularFileForAppending(path, reason);
    if (!target.File) return false;
    m_file = target.File;
    m_created = target.Created;
    m_sizeAtOpen = target.Size;
    return true;
}

bool OutputStream::Truncate() {
    if (!m_file) return false;
    errno = 0;
    if (!TruncateOpenFile(m_file)) Fail();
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
