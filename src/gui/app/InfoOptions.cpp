#include "gui/app/InfoOptions.h"

#include <cstdio>
#include <string_view>

std::optional<int> AnswerInfoOption(int argc, char** argv, const ProgramInfo& info) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(info.About, stdout);
            std::fputs("\n"
                       "Options:\n"
                       "  --help     show this text and exit\n"
                       "  --version  show the version and exit\n"
                       "\n"
                       "Qt's own options (-platform, -style, ...) are accepted too.\n"
                       "\n",
                       stdout);
            std::fputs(info.WorkingData, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (a == "--version") {
            std::printf("%s %s\n", info.Name, info.Version);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}
