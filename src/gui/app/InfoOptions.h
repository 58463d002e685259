#pragma once
// --help and --version of the window programs, answered on standard output before a window
// system is opened: they work without a display, and the manual pages are made from them.
#include <optional>

// The --help text is the program's About (its usage line and what it does), the options both
// programs take, then its Working data (where it reads and writes), a blank line between them.
struct ProgramInfo {
    const char* Name;        // as the version line shows it
    const char* Version;     // the project's version number
    const char* About;       // from "Usage: ..." on
    const char* WorkingData; // from "Working data:" on
};

// The exit status when the command line asks for --help (-h) or --version, once the answer is
// printed; nothing when the program is to open its windows (Qt's own options pass through).
std::optional<int> AnswerInfoOption(int argc, char** argv, const ProgramInfo& info);
