#include "core/app/ResultsChartData.h"

#include <algorithm>
#include <map>

#include "core/engine/Mesh.h"
#include "core/engine/OutputFileReader.h"
#include "core/engine/ProfileCsv.h"
#include "core/model/InputData.h"
#include "core/text/NumberText.h"
#include "core/text/PrintableText.h"

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double DaysPerYear = 365;

struct FileLayout {
    OutputKind Kind;
    const char* Group;
    // Names and units of the columns; a column beyond the list is named by `Each` + number.
    std::vector<std::pair<const char*, const char*>> Columns;
    const char* Each;
    const char* EachUnit;
};

const FileLayout Layouts[] = {
    {OutputKind::MOI, "Layer moisture content (MOI)", {}, "Layer ", "kg/m³"},
    {OutputKind::RH, "Layer RH (RH)", {}, "Layer ", "%"},
    {OutputKind::TEM,
     "Heat flows at the indoor surface (TEM)",
     {{"Conduction Qc", "W/m²"}, {"Air flow Qa", "W/m²"}, {"Total Qc + Qa", "W/m²"}},
     "",
     ""},
    {OutputKind::BND,
     "Boundary means (BND)",
     {{"Outdoor temperature", "°C"},
      {"Indoor temperature", "°C"},
      {"Outdoor vapour content", "kg/m³"},
      {"Indoor vapour content", "kg/m³"},
      {"Outdoor solar radiation", "W/m²"},
      {"Air flow q", "m³/(m²·s)"}},
     "",
     ""},
};

} // namespace

std::string ResultFilePath(const std::string& folder, const std::string& outputName, const char* extension) {
    return folder + outputName + extension;
}

std::string ProfileCsvPath(const std::string& folder, const std::string& outputName) {
    return folder + outputName + "-PROFILES.CSV";
}

ResultSet LoadResultSet(const std::string& folder, const std::string& outputName, const TInputData& in) {
    ResultSet set;
    const OutputTable te2 = ReadOutputFile(OutputKind::TE2, ResultFilePath(folder, outputName, ".TE2"));
    set.Problems = te2.Problems;
    set.CellX = te2.CellX;

    // The time of each print number: from TE2, else the regular print times.
    std::map<std::int32_t, double> timeOf;
    for (std::size_t r = 0; r < te2.Rows(); ++r)
        timeOf.emplace(te2.Print[r], te2.Time[r]);
    const double firstPrint = std::max(in.Startprinttime, in.Starttime);
    bool estimated = false;
    auto time = [&](std::int32_t p, double& t) {
        if (const auto it = timeOf.find(p); it != timeOf.end()) {
            t = it->second;
            return true;
        }
        if (!(in.Printinterval > 0) || p < 1) return false;
        estimated = true;
        t = firstPrint + (p - 1) * in.Printinterval;
        return true;
    };

    for (const FileLayout& layout : Layouts) {
        const std::string path = ResultFilePath(folder, outputName, OutputExtension(layout.Kind));
        const OutputTable t = ReadOutputFile(layout.Kind, path);
        set.Problems.insert(set.Problems.end(), t.Problems.begin(), t.Problems.end());
        for (std::size_t c = 0; c < t.Columns.size(); ++c) {
            ResultSeries s;
            s.Group = layout.Group;
            if (c < layout.Columns.size()) {
                s.Name = layout.Columns[c].first;
                s.Unit = layout.Columns[c].second;
            } else {
                s.Name = layout.Each + std::to_string(c + 1);
                s.Unit = layout.EachUnit;
            }
            if (s.Unit.empty()) continue; // a column the file should not have
            s.Time.reserve(t.Rows());
            s.Values.reserve(t.Rows());
            for (std::size_t r = 0; r < t.Rows(); ++r) {
                double when = 0;
                if (!time(t.Print[r], when)) continue;
                s.Time.push_back(when);
                s.Values.push_back(t.Columns[c][r]);
            }
            set.Series.push_back(std::move(s));
        }
    }
    for (std::size_t k = 0; k < te2.Columns.size(); ++k) {
        ResultSeries s;
        s.Group = "Cell temperatures (TE2)";
        s.Name = "Cell " + std::to_string(k + 1) + " (x = " + FormatGeneral(te2.CellX[k], 7) + " m)";
        s.Unit = "°C";
        s.Time = te2.Time;
        s.Values = te2.Columns[k];
        set.Series.push_back(std::move(s));
    }
    if (estimated)
        set.Problems.push_back(WithControlCharsEscaped(ResultFilePath(folder, outputName, ".TE2")) +
                               " lacks some print-outs: their times are taken from the print interval.");
    return set;
}

MouldChartSeries BuildMouldSeries(const ResultSet& results, const std::string& profileCsv, int cell,
                                  MouldSensitivity sensitivity, double declineCoefficient,
                                  const TInputData& in) {
    MouldChartSeries out;
    out.Series.Group = "Mould index";
    out.Series.Unit = "-";
    out.Series.Name = "Mould index, cell " + std::to_string(cell) + ", " + MouldClassOf(sensitivity).Name;

    std::vector<double> time, T, RH;
    const CellSeries profile = ReadProfileCsvCell(profileCsv, CellChoice{cell, std::nullopt});
    if (profile.Opened && profile.Cell == cell) {
        out.Problems = profile.Problems;
        time = profile.Time;
        T = profile.T;
        RH = profile.RH;
    } else {
        // The cell's TE2 temperatures with the RH of its layer's mean moisture content.
        out.FromLayerRH = true;
        out.Series.Name += " (layer RH)";
        const int layer = LayerOfCell(in, cell);
        const std::string cellName = "Cell " + std::to_string(cell) + " ";
        const std::string layerName = "Layer " + std::to_string(layer);
        const ResultSeries* temperature = nullptr;
        const ResultSeries* humidity = nullptr;
        for (const auto& s : results.Series) {
            if (s.Group == "Cell temperatures (TE2)" && s.Name.rfind(cellName, 0) == 0) temperature = &s;
            if (s.Group == "Layer RH (RH)" && s.Name == layerName) humidity = &s;
        }
        if (!temperature || !humidity || layer == 0) {
            out.Problems.push_back("The results hold no temperature or RH for cell " + std::to_string(cell) +
                                   ".");
            return out;
        }
        // Matched by time; both come from the same print-outs.
        std::size_t h = 0;
        for (std::size_t i = 0; i < temperature->Time.size(); ++i) {
            while (h < humidity->Time.size() && humidity->Time[h] < temperature->Time[i])
                ++h;
            if (h == humidity->Time.size() || humidity->Time[h] != temperature->Time[i]) continue;
            time.push_back(temperature->Time[i]);
            T.push_back(temperature->Values[i]);
            RH.push_back(std::clamp(humidity->Values[h], 0.0, 100.0));
        }
    }
    out.Index = MouldIndexSeries(time, T, RH, sensitivity, declineCoefficient);
    out.Series.Time = time;
    out.Series.Values = out.Index.M;
    if (out.Index.CoarseInterval) out.Problems.push_back(CoarseIntervalWarning);
    return out;
}

double TimeInUnit(double seconds, ResultTimeUnit unit) {
    const double days = seconds / SecondsPerDay;
    switch (unit) {
    case ResultTimeUnit::Days:
        return days;
    case ResultTimeUnit::Months:
        return days / (DaysPerYear / 12);
    case ResultTimeUnit::Years:
        return days / DaysPerYear;
    }
    return days;
}

const char* TimeAxisTitle(ResultTimeUnit unit) {
    switch (unit) {
    case ResultTimeUnit::Days:
        return "t (days)";
    case ResultTimeUnit::Months:
        return "t (months)";
    case ResultTimeUnit::Years:
        return "t (years)";
    }
    return "t";
}

std::vector<AxisSide> AssignAxes(const std::vector<std::string>& units) {
    std::vector<AxisSide> sides;
    std::string left, right;
    for (const auto& u : units) {
        if (left.empty() || u == left) {
            left = u;
            sides.push_back(AxisSide::Left);
        } else if (right.empty() || u == right) {
            right = u;
            sides.push_back(AxisSide::Right);
        } else {
            sides.push_back(AxisSide::None);
        }
    }
    return sides;
}

std::string VerticalAxisTitle(const std::vector<const ResultSeries*>& series) {
    if (series.empty()) return {};
    const ResultSeries& first = *series.front();
    for (const ResultSeries* s : series)
        if (s->Group != first.Group || s->Unit != first.Unit) return {};
    // The group without the file it comes from: "Cell temperatures (TE2)" is a quantity.
    std::string quantity = first.Group;
    const auto open = quantity.rfind(" (");
    if (open != std::string::npos && quantity.back() == ')') quantity.erase(open);
    return quantity + " [" + first.Unit + "]";
}
