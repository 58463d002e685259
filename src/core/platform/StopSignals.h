#pragma once
// Stop requests from outside the process: Ctrl-C (SIGINT), SIGTERM (a job scheduler ending a
// job, a shutdown) and SIGHUP (the terminal closing) all ask a run to stop after its current
// step with its final print-out, so the result files stay consistent. A second request of the
// same kind ends the process at once, as usual.
#include <cstdio>

// Catches the stop signals until RestoreStopSignals.
void CatchStopSignals();
void RestoreStopSignals();

// The number of the first stop signal caught (SIGINT 2, SIGHUP 1, SIGTERM 15); 0 while none was.
int CaughtStopSignal();

// The exit status of a process stopped by `signal`, as shells count it: 128 + its number.
int StopSignalExitStatus(int signal);

// Whether `stream` is a terminal (the progress bar is drawn only there).
bool IsTerminal(std::FILE* stream);
