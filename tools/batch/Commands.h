#pragma once
// The commands of keltra-batch, one file each. Each checks its own files and required options
// and returns the exit status.
#include <string>

#include "BatchOptions.h"

int RunCommand(const Options& o);
int CheckCommand(const Options& o);
int ConvertCommand(const Options& o);
// `program` is this executable as started: how the emitted case commands call it.
int SweepCommand(const Options& o, const std::string& program);
int SummarizeCommand(const Options& o);
int MouldCommand(const Options& o);
// Changes fields of a data file by the sweep's column names, through the careful save.
int SetCommand(const Options& o);
// Prints a data file's fields by the sweep's column names, with their units.
int ShowCommand(const Options& o);
