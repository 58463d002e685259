// Loads the result files of a run as the results chart does and prints the series, the values
// held and the problems: for measuring the chart reader's memory on large files, e.g.
//   /usr/bin/time -v build/bin/results_load FOLDER/ OUTPUTNAME
#include <cstdio>
#include <string>

#include "core/app/ResultsChartData.h"
#include "core/model/Defaults.h"
#include "core/model/InputData.h"
#include "core/session/ProgramState.h"
#include "core/text/PrintableText.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: results_load FOLDER/ OUTPUTNAME\n");
        return 2;
    }
    TInputData in;
    ProgramState state;
    SetDefaults(in, state, KeltraRules());
    const ResultSet set = LoadResultSet(argv[1], argv[2], in);
    std::size_t values = 0;
    for (const auto& s : set.Series)
        values += s.Values.size();
    std::printf("%zu series, %zu values\n", set.Series.size(), values);
    for (const auto& p : set.Problems)
        std::printf("%s\n", WithControlCharsEscaped(p).c_str());
    return 0;
}
