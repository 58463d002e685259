#include "core/text/RegularFile.h"

#include "core/platform/Files.h"

FileHandle OpenRegularFile(const std::string& path, std::string& reason) {
    return FileHandle(OpenRegularFileForReading(path, reason));
}
