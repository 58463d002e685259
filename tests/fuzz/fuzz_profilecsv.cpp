// Any bytes as a profile CSV, with the usual line limit and a short one, choosing a cell by
// number and by position: no crash, no undefined behaviour, and a series of one cell a wall can
// have, its three columns of equal length, every RH within 0..100 %.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Require.h"
#include "core/engine/ProfileCsv.h"
#include "core/model/InputData.h"

namespace {

void Check(std::string_view bytes, std::size_t maxLine, const CellChoice& choice) {
    LineReader lines("fuzz.csv", bytes, maxLine);
    const CellSeries s = ReadProfileCsvCell(lines, choice);
    Require(s.Opened);
    Require(s.Cell >= 0 && s.Cell <= MaxCells);
    Require(s.Time.size() == s.T.size() && s.T.size() == s.RH.size());
    Require((s.Cell == 0) == s.Time.empty());
    Require(!choice.X && s.Cell != 0 ? s.Cell == choice.Cell : true);
    for (const double rh : s.RH)
        Require(rh >= 0 && rh <= 100);
    Require(s.Problems.size() <= 22); // the first 20, the reader's own and the count of the rest
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::size_t maxLine : {LineReader::DefaultMaxLine, std::size_t(40)}) {
        Check(bytes, maxLine, CellChoice{1, std::nullopt});
        Check(bytes, maxLine, CellChoice{0, 0.05});
    }
    return 0;
}
