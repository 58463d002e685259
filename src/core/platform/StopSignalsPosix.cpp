#include "core/platform/StopSignals.h"

#include <csignal>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t caught = 0;
constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void Catch(int signal) {
    if (caught == 0) caught = signal;
    std::signal(signal, SIG_DFL);
}

} // namespace

void CatchStopSignals() {
    for (int s : Signals)
        std::signal(s, Catch);
    // A file size limit gives a write error, which the run reports, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void RestoreStopSignals() {
    for (int s : Signals)
        std::signal(s, SIG_DFL);
}

int CaughtStopSignal() {
    return caught;
}

int StopSignalExitStatus(int signal) {
    return 128 + signal;
}

bool IsTerminal(std::FILE* stream) {
    return ::isatty(::fileno(stream)) == 1;
}
