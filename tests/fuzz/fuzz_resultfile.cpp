// Any bytes as each of the six result files, with the usual line limit and a short one: no
// crash, no undefined behaviour, and a table whose columns all have one value per row, within
// the values a table may hold, with the time (TE2 only) and the cell positions in step.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Require.h"
#include "core/engine/OutputFileReader.h"
#include "core/model/InputData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::size_t maxLine : {LineReader::DefaultMaxLine, std::size_t(40)})
        for (int k = 0; k < OutputFileCount; ++k) {
            const auto kind = static_cast<OutputKind>(k);
            LineReader lines("fuzz", bytes, maxLine);
            const OutputTable t = ReadOutputLines(kind, lines);
            Require(t.Opened);
            Require(t.Stride >= 1);
            Require(t.Time.size() == (kind == OutputKind::TE2 ? t.Rows() : 0));
            Require(t.CellX.size() <= std::size_t(MaxCells));
            if (kind == OutputKind::TE2 && t.Rows() > 0) Require(t.Columns.size() == t.CellX.size());
            Require(t.Rows() == 0 || !t.Columns.empty());
            for (const auto& column : t.Columns)
                Require(column.size() == t.Rows());
            Require(t.Rows() * t.Columns.size() <= MaxTableValues);
            Require(t.Problems.size() <= 23);
        }
    return 0;
}
