#pragma once
// The command line of keltra-batch: the command, its files and its options, read through one
// table that says which option takes a value and which commands it belongs to.
#include <optional>
#include <string>
#include <vector>

#include "core/app/MouldPlaces.h"
#include "core/session/ProgramState.h"

struct Options {
    std::string Command;
    std::vector<std::string> Files;
    std::optional<std::string> ClimateDir;
    std::optional<std::string> OutDir;
    std::string Edition = "keltra";
    bool EditionGiven = false;
    bool StopAtRH100 = false;
    SolverKind Solver = SolverKind::Explicit;
    bool Quiet = false;
    std::optional<std::string> Record;
    std::optional<int> Jobs;
    bool Emit = false;
    std::optional<std::string> Profiles;
    std::optional<std::string> Materials; // the material list of layer<N>.Material
    std::optional<std::string> Output;    // set: the data file written (default: the one read)
    std::optional<std::string> Progress;  // sweep: "bar" or "lines"; unset: bar on a terminal, else lines
    std::optional<std::string> Series;
    std::vector<std::string> Mould; // run, sweep: places of the mould index, as given
    // mould
    std::optional<std::string> Cell, X, Class, Decline;
};

// Reads `args` (without the program's name) into `o`; the usage error in words when an option
// is unknown, lacks its value, has a value it cannot take or does not belong to the command.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, Options& o);

// The places of the --mould options; the usage error when one cannot be read or two share a name.
std::optional<std::string> ParseMouldOptions(const Options& o, std::vector<MouldPlaceRequest>& places);

// The climate file and the material list: --climate-dir, else the current directory.
std::string InputFolderOf(const Options& o);
