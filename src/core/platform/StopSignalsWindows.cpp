#include "core/platform/StopSignals.h"

#include <atomic>
#include <csignal>

#include <io.h>
#include <windows.h>

namespace {

// Windows has no SIGHUP; its console closing is counted as the terminal closing, as there.
constexpr int HangUp = 1;

std::atomic<int> caught{0};

// Runs on a thread of its own that the system starts for each console control event.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    int signal = 0;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        signal = SIGINT;
        break;
    case CTRL_CLOSE_EVENT:
        signal = HangUp;
        break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        signal = SIGTERM;
        break;
    default:
        return FALSE;
    }
    int none = 0;
    // A second request goes to the default handler, which ends the process at once.
    if (!caught.compare_exchange_strong(none, signal)) return FALSE;
    // After these three the system ends the process as soon as the handler returns (or a few
    // seconds later): wait here while the run finishes its step and its final print-out; the
    // process then ends from its main thread.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        ::Sleep(INFINITE);
    return TRUE;
}

} // namespace

void CatchStopSignals() {
    // A process started with Ctrl-C ignored (a new process group) is given it back.
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void RestoreStopSignals() {
    ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

int CaughtStopSignal() {
    return caught;
}

int StopSignalExitStatus(int signal) {
    return 128 + signal;
}

bool IsTerminal(std::FILE* stream) {
    // A console; the C library's _isatty would also take the NUL device for one.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}
