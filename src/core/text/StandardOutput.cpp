#include "core/text/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

int StatusWithStandardOutputChecked(const char* program, int status, int failureStatus) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int reason = errno;
    if (status != 0 || (flushed && !std::ferror(stdout) && std::cout.good())) return status;
    std::fprintf(stderr, "%s: the standard output could not be written%s%s\n", program, reason ? ": " : "",
                 reason ? std::strerror(reason) : "");
    return failureStatus;
}
