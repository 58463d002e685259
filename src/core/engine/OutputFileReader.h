#pragma once
// Reads back the result files of a run (MOI, TEM, TE2, RH, BND, GIA) as columns of numbers by
// print number. A file cut short or spoilt is read as far as it goes: every line that cannot
// be used is skipped with a problem naming the file and the line, and the rest is kept. The
// file is read line by line; a file of more print-outs than MaxTableValues values can hold
// keeps every second, fourth, ... print-out (Stride), and says so among its problems.
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/OutputFiles.h"
#include "core/text/LineReader.h"

constexpr std::size_t MaxTableValues = std::size_t(1) << 20; // 8 MB of numbers per file

struct OutputTable {
    bool Opened = false;
    std::vector<std::int32_t> Print; // print number of each row
    std::vector<double> Time;        // [s] TE2 only: simulation time of each row
    // Columns[c][row]: MOI w of each layer [kg/m3]; RH each layer [%]; TEM Qc, Qa, Qc + Qa
    // [W/m2]; TE2 T of each cell [C]; BND Tout, Tin [C], vout, vin [kg/m3], I [W/m2],
    // q [m3/(m2 s)]; GIA the MOI and TEM values.
    std::vector<std::vector<double>> Columns;
    std::vector<double> CellX; // [m] TE2 only: cell centres from its header
    std::vector<std::string> Problems;
    std::size_t Stride = 1; // one print-out in Stride is kept
    std::size_t Rows() const { return Print.size(); }
};

// Reads `path` as an output file of the given kind. A file that cannot be opened (or is not a
// regular file) gives Opened false and one problem.
OutputTable ReadOutputFile(OutputKind kind, const std::string& path);
OutputTable ReadOutputLines(OutputKind kind, LineReader& lines);
