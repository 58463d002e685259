#pragma once
// What a command-line tool printed on standard output may not have arrived: a full disk or a
// closed file behind a redirection. Such a failure is the tool's own, so it never reports
// success for output that was lost.

// `status`, or `failureStatus` with a line on standard error ("PROGRAM: the standard output
// could not be written: REASON") when the status was 0 and standard output (C or C++ stream)
// could not take everything written to it.
int StatusWithStandardOutputChecked(const char* program, int status, int failureStatus);
