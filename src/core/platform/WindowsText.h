#pragma once
// Text of the Windows API, for the Windows implementations of this folder only: paths as wide
// strings and error codes as messages.
#include <string>

// `path` converted from the ANSI code page.
std::wstring WidePath(const std::string& path);
// `path` converted to the ANSI code page.
std::string NarrowPath(const std::wstring& path);

// The message for a GetLastError() code, worded as the C library words the same errors
// ("No such file or directory", "Permission denied") so messages read alike on every system.
std::string WindowsErrorText(unsigned long code);
