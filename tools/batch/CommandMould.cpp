#include "Commands.h"

#include <cmath>
#include <cstdio>

#include "Console.h"
#include "core/engine/MouldIndex.h"
#include "core/engine/ProfileCsv.h"
#include "core/session/FileNames.h"
#include "core/session/SafeSave.h"
#include "core/text/NumberText.h"

namespace {

// "1234567 s (14 days 7 h)"
std::string TimeText(double seconds) {
    return FormatGeneral(seconds, 12) + " s (" + std::to_string(static_cast<long long>(seconds / 86400)) +
           " days " + std::to_string(static_cast<long long>(std::fmod(seconds, 86400) / 3600)) + " h)";
}

} // namespace

int MouldCommand(const Options& o) {
    if (o.Files.size() != 1) return UsageError("mould takes exactly one profile file");
    if (!o.Cell == !o.X) return UsageError("mould needs either --cell or --x");
    if (!o.Class) return UsageError("mould needs --class");
    const auto sensitivity = ParseMouldSensitivity(*o.Class);
    if (!sensitivity)
        return UsageError("unknown class " + *o.Class +
                          "; the classes are very-sensitive, sensitive, medium-resistant and resistant");
    double decline = 1;
    if (o.Decline) {
        const auto d = ParseReal(*o.Decline);
        if (!d || *d < 0) return UsageError("--decline needs a number of 0 or more");
        decline = *d;
    }
    CellChoice choice;
    if (o.Cell) {
        const auto cell = ParseInteger(*o.Cell);
        if (!cell || *cell < 1) return UsageError("--cell needs a cell number from 1");
        choice.Cell = *cell;
    } else {
        choice.X = ParseReal(*o.X);
        if (!choice.X) return UsageError("--x needs a position in metres");
    }
    const std::string& path = o.Files[0];
    const CellSeries cell = ReadProfileCsvCell(path, choice);
    for (const auto& problem : cell.Problems)
        std::fprintf(stderr, "%s\n", Shown(problem).c_str());
    if (!cell.Opened) return ExitRefused;
    if (cell.Cell == 0) {
        std::fprintf(stderr, "keltra-batch: %s holds no rows of %s.\n", Shown(path).c_str(),
                     o.Cell ? ("cell " + *o.Cell).c_str() : "any cell");
        return ExitRefused;
    }
    const MouldSeries m = MouldIndexSeries(cell.Time, cell.T, cell.RH, *sensitivity, decline);
    if (m.CoarseInterval) std::fprintf(stderr, "keltra-batch: warning: %s\n", CoarseIntervalWarning);

    std::string out = o.OutDir.value_or("");
    if (out.empty()) {
        const std::string stem = path.size() > 4 && (path.substr(path.size() - 4) == ".csv" ||
                                                     path.substr(path.size() - 4) == ".CSV")
                                     ? path.substr(0, path.size() - 4)
                                     : path;
        out = stem + "-mould.csv";
    }
    std::string csv = "time [s],T [C],RH [%],M [-]\r\n";
    for (std::size_t i = 0; i < m.M.size(); ++i)
        csv += FormatGeneral(cell.Time[i], 12) + "," + FormatFixed(cell.T[i], 0, 4) + "," +
               FormatFixed(cell.RH[i], 0, 4) + "," + FormatFixed(m.M[i], 0, 4) + "\r\n";
    if (SameTarget(path, out)) {
        std::fprintf(stderr, "keltra-batch: %s is the profile file being read; choose another name.\n",
                     Shown(out).c_str());
        return ExitRefused;
    }
    const SaveResult saved = SaveFileSafely(out, csv);
    std::printf("Largest mould index %s at %s; cell %d (x = %s m), %s, decline %s\n",
                FormatFixed(m.MaxM, 0, 2).c_str(), TimeText(m.MaxTime).c_str(), cell.Cell,
                FormatGeneral(cell.X, 7).c_str(), MouldClassOf(*sensitivity).Name,
                FormatGeneral(decline, 7).c_str());
    if (!saved.Saved) {
        std::fprintf(stderr, "keltra-batch: %s could not be written (%s).\n", Shown(out).c_str(),
                     Shown(saved.Reason).c_str());
        return ExitFailure;
    }
    return 0;
}
