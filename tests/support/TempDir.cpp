#include "support/TempDir.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

TempDir::TempDir() {
    static std::atomic<int> serial{0};
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() / ("keltra-test-" + std::to_string(::getpid()) + "-" +
                                                       std::to_string(serial++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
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
