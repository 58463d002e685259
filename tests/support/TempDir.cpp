#include "support/TempDir.h"

#include <fstream>
#include <iterator>
#include <random>

TempDir::TempDir() {
    // A name nobody holds yet: create_directory says whether it made the folder itself.
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    do {
        m_path = base / ("keltra-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    } while (!std::filesystem::create_directory(m_path));
}

TempDir::~TempDir() {
    std::error_code ec;
    if (std::filesystem::remove_all(m_path, ec) != static_cast<std::uintmax_t>(-1) && !ec) return;
    // Windows removes no read-only file: give every entry its write permission back first.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream f(m_path / name, std::ios::binary);
    f << bytes;
    return File(name);
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream f(m_path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
