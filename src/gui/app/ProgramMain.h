#pragma once
// The start of both window programs: --help and --version, then the application with its name
// and icon, one session under the edition's rules, its prompts and its main window, maximized.
#include <functional>

#include "core/session/EditionRules.h"
#include "gui/app/InfoOptions.h"
#include "gui/app/MainWindowEdition.h"

// A build that does not give them (outside CMake) names no version and the usual data folder.
#ifndef KELTRA_VERSION
#define KELTRA_VERSION "unknown"
#endif
#ifndef KELTRA_DATA_DIR
#define KELTRA_DATA_DIR "/usr/share/keltra"
#endif

struct ProgramStart {
    ProgramInfo Info;
    const char* ApplicationName; // the caption of its message boxes
    const char* Icon;            // the window icon's resource path
    EditionRules Rules;
    std::function<MainWindowEdition()> Edition; // made once the application exists
};

// The program's exit status.
int RunProgram(int argc, char* argv[], const ProgramStart& start);
