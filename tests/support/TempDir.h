#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Path of a file in the folder, as text, joined with "/" as the program joins a folder and
    // a name (Windows takes both separators).
    std::string File(const std::string& name) const { return m_path.string() + "/" + name; }
    // Writes bytes exactly as given (no line-end translation) and returns the path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path m_path;
};
