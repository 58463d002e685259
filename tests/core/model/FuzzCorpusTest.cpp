// Every seed and every input that once broke a reader (tests/data/fuzz/) is read again by both
// editions; the sanitizer build catches what a plain build cannot see.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Conversion.h"
#include "CsvTable.h"
#include "Epw.h"
#include "SweepPlan.h"
#include "core/climate/ClimateFile.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/ClimateLookup.h"
#include "core/engine/OutputFileReader.h"
#include "core/engine/ProfileCsv.h"
#include "core/model/DataFile.h"
#include "support/Fixtures.h"

namespace {

std::vector<std::pair<std::string, std::string>> Inputs(const std::string& reader) {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(KELTRA_TEST_DATA) + "/fuzz/" + reader)) {
        std::ifstream f(e.path(), std::ios::binary);
        inputs.emplace_back(e.path().filename().string(), std::string(std::istreambuf_iterator<char>(f), {}));
    }
    return inputs;
}

TEST(FuzzCorpus, DataFiles) {
    const auto inputs = Inputs("datafile");
    EXPECT_GE(inputs.size(), 4u);
    for (const auto& [name, bytes] : inputs) {
        for (bool classic : {false, true}) {
            SCOPED_TRACE(name + (classic ? " (classic)" : ""));
            SessionCase c(classic ? OstrumRules() : KeltraRules());
            ReadInputDataText(c.s.Input, c.s.State, c.s.Rules, bytes, c.prompts);
            EXPECT_GE(c.s.Input.NumLayers, 1);
            EXPECT_LE(c.s.Input.NumLayers, MaxLayers);
            const std::string text = InputDataFileText(c.s.Input, c.s.Rules);
            EXPECT_EQ(ReadInputDataText(c.s.Input, c.s.State, c.s.Rules, text, c.prompts), ReadResult::Read);
            EXPECT_EQ(InputDataFileText(c.s.Input, c.s.Rules), text);
        }
    }
}

TEST(FuzzCorpus, ClimateFiles) {
    const auto inputs = Inputs("climatefile");
    EXPECT_GE(inputs.size(), 4u);
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        SessionCase c;
        ReadClimateText(bytes, c.s.Climate, c.prompts);
        ASSERT_GE(c.s.Climate.Count, 0);
        ASSERT_LE(c.s.Climate.Count, ClimateCapacity);
        for (int k = 1; k <= c.s.Climate.Count; ++k)
            EXPECT_TRUE(std::isfinite(c.s.Climate.Tout[k]));
        c.s.Solver.ClimatePointer = 1;
        for (double t = 0; t < 20000; t += 1000) {
            c.s.State.ClimateTime = t;
            ClimateLookup(c.s.Climate, c.s.Input, c.s.Rules, c.s.Solver, c.s.State.ClimateTime, c.prompts);
        }
    }
}

TEST(FuzzCorpus, MaterialLists) {
    const auto inputs = Inputs("materiallist");
    EXPECT_GE(inputs.size(), 2u);
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = ReadMaterialListText(bytes);
        EXPECT_LE(lines.size(), MaterialListMaxLines);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), MaterialLineLength);
            std::array<float, 6> values{};
            if (!ReadMaterialValues(line, values)) continue;
            for (const float v : values)
                EXPECT_TRUE(std::isfinite(v));
        }
    }
}

TEST(FuzzCorpus, WeatherFiles) {
    const auto inputs = Inputs("epw");
    EXPECT_GE(inputs.size(), 4u);
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        EpwData data;
        std::string error;
        if (ReadEpw(bytes, data, error))
            EXPECT_EQ(ConvertEpw(data, ConversionOptions{}).size(), std::size_t(EpwHoursPerYear) + 1);
        else
            EXPECT_FALSE(error.empty());
    }
}

TEST(FuzzCorpus, ProfileCsvFiles) {
    const auto inputs = Inputs("profilecsv");
    EXPECT_GE(inputs.size(), 3u);
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        LineReader lines(name, bytes);
        const CellSeries s = ReadProfileCsvCell(lines, CellChoice{1, std::nullopt});
        EXPECT_EQ(s.Time.size(), s.RH.size());
        for (const double rh : s.RH)
            EXPECT_TRUE(rh >= 0 && rh <= 100);
    }
}

TEST(FuzzCorpus, ResultFiles) {
    const auto inputs = Inputs("resultfile");
    EXPECT_GE(inputs.size(), 4u);
    for (const auto& [name, bytes] : inputs)
        for (int k = 0; k < OutputFileCount; ++k) {
            SCOPED_TRACE(name + OutputExtension(static_cast<OutputKind>(k)));
            LineReader lines(name, bytes);
            const OutputTable t = ReadOutputLines(static_cast<OutputKind>(k), lines);
            for (const auto& column : t.Columns)
                EXPECT_EQ(column.size(), t.Rows());
        }
}

TEST(FuzzCorpus, SweepTables) {
    const auto inputs = Inputs("sweeptable");
    EXPECT_GE(inputs.size(), 3u);
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        SessionCase c;
        LineReader lines(name, bytes);
        std::string error;
        const auto plan = PlanSweep(c.s.Input, c.s.Rules, lines, error);
        EXPECT_EQ(plan.has_value(), error.empty());
        if (!plan) continue;
        for (const PlannedCase& p : plan->Cases)
            EXPECT_EQ(p.Values.size(), plan->Columns.size());
    }
}

} // namespace
