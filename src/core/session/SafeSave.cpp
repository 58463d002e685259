#include "core/session/SafeSave.h"

#include "core/platform/Files.h"
#include "core/session/OutputStream.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int MaxLinkDepth = 40; // as the kernel's own limit on nested links

SaveResult Failed(std::string reason) {
    return SaveResult{false, std::move(reason)};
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

} // namespace

SaveResult SaveFileSafely(const std::string& path, std::string_view bytes) {
    fs::path target = NativePath(path);
    std::string reason;
    if (!FollowLinks(target, reason)) return Failed(reason);
    const std::string targetText = PathText(target);
    if (auto problem = WriteTargetProblem(targetText)) return Failed(*problem);
    if (!ReplaceFileContents(targetText, bytes, reason)) return Failed(reason);
    return SaveResult{true, {}};
}
