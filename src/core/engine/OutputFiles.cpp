/*
 * Writes a run's output files as one set and keeps the interval integrals their lines are made
 * from. Assign names the paths. OpenAll opens every used slot first and only then truncates and
 * writes headers, removing files it created if any open fails. Every write goes through Write,
 * which stops all writing after the first failure and records it in m_failed. AccumulateIntegrals
 * adds time-weighted values at each step, PrintOutLines divides them by IntegratedTime to form
 * means, and WritePrintOut writes those lines. ResetIntegrals empties the sums for a new interval.
 */
#include "core/engine/OutputFiles.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/engine/BoundarySeries.h"
#include "core/engine/Conductances.h"
#include "core/engine/Mesh.h"
#include "core/engine/Moisture.h"
#include "core/engine/ProfileCsv.h"
#include "core/platform/Files.h"
#include "core/text/NumberText.h"

const char* OutputExtension(OutputKind kind) {
    // Indexed by the enum value, so the order here must match OutputKind: MOI, TEM, TE2, RH, GIA,
    // BND.
    static constexpr const char* extensions[OutputFileCount] = {".MOI", ".TEM", ".TE2",
                                                                ".RH",  ".GIA", ".BND"};
    return extensions[static_cast<int>(kind)];
}

void OutputFiles::Assign(const std::string& folder, const std::string& outputName,
                         const std::string& profiles, const std::string& series) {
    // Closes the old set first, so no stream stays open on a path that is being replaced. The
    // folder is joined to the name as it is, with no separator added.
    Close();
    for (int i = 0; i < OutputFileCount; ++i)
        m_paths[i] = folder + outputName + OutputExtension(static_cast<OutputKind>(i));
    m_paths[Profiles] = profiles;
    m_paths[Series] = series;
}

std::vector<std::string> OutputFiles::Paths() const {
    std::vector<std::string> paths;
    for (int i = 0; i < Slots; ++i)
        if (Used(i)) paths.push_back(m_paths[i]);
    return paths;
}

std::optional<OutputFiles::OpenFailure> OutputFiles::OpenAll(bool fresh) {
    Close();
    // Clears a failure left over from earlier use or from the Close above, so the new set starts
    // writable.
    m_failed = -1;
    for (int i = 0; i < Slots; ++i) {
        if (!Used(i)) continue;
        std::string reason;
        if (m_streams[i].Open(m_paths[i], reason)) continue;
        // Rolls back every slot opened before the one that failed, so nothing stays open.
        for (int j = 0; j < i; ++j) {
            if (!Used(j)) continue;
            m_streams[j].Close();
            // Only what this call created goes again; files of earlier runs stay as they were.
            std::error_code ec;
            if (m_streams[j].Created()) std::filesystem::remove(NativePath(m_paths[j]), ec);
        }
        return OpenFailure{m_paths[i], reason};
    }
    for (int i = 0; i < Slots; ++i) {
        if (!Used(i)) continue;
        // Files are truncated only once every file has opened, so a failed open never leaves an
        // emptied file. A failed truncation keeps the streams open and is recorded as a write
        // failure instead.
        if (fresh) m_streams[i].Truncate();
        if (m_streams[i].FailureReason().empty()) continue;
        m_failed = i;
        return std::nullopt; // reported as a write failure at the first check
    }
    // The profile file and the series start with their header, also when a continued run finds
    // them empty.
    for (const auto& [index, header] :
         {std::pair{Profiles, ProfileCsvHeader}, std::pair{Series, BoundarySeriesHeader}})
        if (Used(index) && (fresh || m_streams[index].SizeAtOpen() == 0))
            Write(index, std::string(header) + "\r\n");
    return std::nullopt;
}

std::optional<OutputFiles::OpenFailure> OutputFiles::Create() {
    return OpenAll(true);
}

std::optional<OutputFiles::OpenFailure> OutputFiles::OpenForAppend() {
    return OpenAll(false);
}

void OutputFiles::Close() {
    for (int i : {Index(OutputKind::TEM), Index(OutputKind::TE2), Index(OutputKind::RH),
                  Index(OutputKind::MOI), Index(OutputKind::GIA), Index(OutputKind::BND), Profiles, Series}) {
        // Every open stream is closed even after a failure, but only the first failure is kept.
        if (m_streams[i].IsOpen() && !m_streams[i].Close() && m_failed < 0) m_failed = i;
    }
}

std::optional<OutputFiles::OpenFailure> OutputFiles::WriteFailure() const {
    if (m_failed < 0) return std::nullopt;
    return OpenFailure{m_paths[m_failed], m_streams[m_failed].FailureReason()};
}

bool OutputFiles::Write(int index, std::string_view text) {
    // Once any file has failed, every later write to any file is refused. The result is true only
    // while every write has succeeded.
    if (m_failed >= 0) return false;
    if (!m_streams[index].Write(text)) m_failed = index;
    return m_failed < 0;
}

void OutputFiles::WriteLine(OutputKind kind, std::string_view text) {
    // The line end is written only when the text was written.
    if (Write(Index(kind), text)) Write(Index(kind), "\r\n");
}

void OutputFiles::WriteProfiles(const EditionRules& rules, const TSolverState& st, double simulationTime) {
    if (!m_streams[Profiles].IsOpen()) return;
    for (const std::string& row : ProfileCsvRows(rules, st, simulationTime))
        if (!Write(Profiles, row) || !Write(Profiles, "\r\n")) return;
}

void OutputFiles::WriteSeries(const TInputData& in, const EditionRules& rules, const TSolverState& st,
                              double simulationTime, std::int32_t P) {
    if (!m_streams[Series].IsOpen()) return;
    if (Write(Series, BoundarySeriesRow(in, rules, st, simulationTime, P))) Write(Series, "\r\n");
}

namespace {

// Rounding through float gives the value a 32-bit real would hold.
double Single(double value) {
    return double(float(value));
}

// The classic edition holds its integrals in 32-bit reals: each sum is stored rounded.
void RoundIntegralsToSingle(TSolverState& st, int layers) {
    for (int j = 1; j <= layers; ++j)
        st.LayerMoistureIntegral[j] = Single(st.LayerMoistureIntegral[j]);
    st.OutdoorTemperatureIntegral = Single(st.OutdoorTemperatureIntegral);
    st.IndoorTemperatureIntegral = Single(st.IndoorTemperatureIntegral);
    st.OutdoorVapourIntegral = Single(st.OutdoorVapourIntegral);
    st.IndoorVapourIntegral = Single(st.IndoorVapourIntegral);
    st.SurfaceHeatFlowIntegral = Single(st.SurfaceHeatFlowIntegral);
    st.AirHeatIntegral = Single(st.AirHeatIntegral);
    st.AirFlowIntegral = Single(st.AirFlowIntegral);
    st.IntegratedTime = Single(st.IntegratedTime);
    st.OutdoorRadiationIntegral = Single(st.OutdoorRadiationIntegral);
}

} // namespace

void AccumulateIntegrals(const EditionRules& rules, const TInputData& in, TSolverState& st) {
    AccumulateIntegrals(rules, in, st, st.TimeStep);
}

void AccumulateIntegrals(const EditionRules& rules, const TInputData& in, TSolverState& st, double dt) {
    const bool single = rules.SinglePrecisionIntegrals;
    const int n = st.CellCount;

    // The layers' cells as the mesh holds them; Length as the data set holds it now.
    const int layers = std::min(in.NumLayers, MaxLayers);
    for (int j = 1; j <= layers; ++j)
        st.LayerMoistureIntegral[j] += dt * LayerWaterOf(st, j, single).Water / in.Layer[j].Length;

    st.OutdoorTemperatureIntegral += dt * st.OutdoorTemperature;
    st.IndoorTemperatureIntegral += dt * st.IndoorTemperature;
    st.OutdoorVapourIntegral += dt * st.OutdoorVapourContent;
    st.IndoorVapourIntegral += dt * st.IndoorVapourContent;

    const double a = st.AirHeatFlow;
    const double surface = RightFaceTemperature(st, n);
    // Heat flow at the right face: the drop from the face temperature to the last cell, times the
    // cell's conductance plus the air heat flow. With dt 60, a face at 20, the cell at 19,
    // conductance 2 and a 0.5, the sum grows by 60 × 1 × 2.5 = 150.
    st.SurfaceHeatFlowIntegral += dt * (surface - st.Temperature[n]) * (st.HeatConductance[n] + a);
    st.AirHeatIntegral -= dt * (surface - in.ReferenceTemperature) * a;
    st.AirFlowIntegral += dt * st.AirFlow;
    st.IntegratedTime += dt;
    st.OutdoorRadiationIntegral += dt * st.OutdoorRadiation;
    // The classic edition stores every sum back into a 32-bit real.
    if (single) RoundIntegralsToSingle(st, layers);
}

void ResetIntegrals(TSolverState& st) {
    // With IntegratedTime at 0, WritePrintOut writes nothing until a step has been accumulated.
    st.IntegratedTime = 0;
    st.LayerMoistureIntegral.fill(0);
    st.OutdoorTemperatureIntegral = st.IndoorTemperatureIntegral = 0;
    st.OutdoorVapourIntegral = st.IndoorVapourIntegral = 0;
    st.SurfaceHeatFlowIntegral = st.AirHeatIntegral = 0;
    st.AirFlowIntegral = st.OutdoorRadiationIntegral = 0;
}

void WriteTitleLines(OutputFiles& files) {
    // Writes one empty line to each of these files. ReadOutputLines skips blank lines, so these
    // title lines never count as data.
    for (OutputKind kind : {OutputKind::MOI, OutputKind::TEM, OutputKind::TE2})
        files.WriteLine(kind, "");
}

void WriteTE2Header(const TSolverState& st, OutputFiles& files) {
    // This layout is exactly what ReadTE2Header expects: "N:", the count, "x(1..N): ", the
    // positions, then the heading.
    files.WriteLine(OutputKind::TE2, "N:");
    files.WriteLine(OutputKind::TE2, std::to_string(st.CellCount));
    files.WriteLine(OutputKind::TE2, "x(1..N): ");
    std::string positions;
    for (int k = 1; k <= st.CellCount; ++k)
        positions += FormatFixed(st.NodePosition[k], 4, 4) + " ";
    files.WriteLine(OutputKind::TE2, positions);
    files.WriteLine(OutputKind::TE2, "Print, time (s), temperatures T(1..N):");
}

std::array<std::string, OutputFileCount> PrintOutLines(const TInputData& in, const EditionRules& rules,
                                                       const TSolverState& st, double simulationTime,
                                                       std::int32_t P) {
    // Every mean divides by t, so t must be positive. WritePrintOut checks this before calling.
    const double t = st.IntegratedTime;
    // At least one layer, so W[L] below is always a layer entry.
    const int L = std::clamp(in.NumLayers, 1, MaxLayers);
    const std::string p = std::to_string(P);
    auto F = [](double value) { return FormatFixed(value, 8, 4); };

    std::array<double, MaxLayers + 1> W{};
    for (int j = 1; j <= L; ++j)
        W[j] = st.LayerMoistureIntegral[j] / t;
    const double Qc = st.SurfaceHeatFlowIntegral / t;
    const double Qa = st.AirHeatIntegral / t;

    std::array<std::string, OutputFileCount> lines;
    auto& moi = lines[static_cast<int>(OutputKind::MOI)];
    auto& tem = lines[static_cast<int>(OutputKind::TEM)];
    auto& te2 = lines[static_cast<int>(OutputKind::TE2)];
    auto& rh = lines[static_cast<int>(OutputKind::RH)];
    auto& gia = lines[static_cast<int>(OutputKind::GIA)];
    auto& bnd = lines[static_cast<int>(OutputKind::BND)];

    moi = p + " ";
    rh = p + " ";
    // Every layer but the last is followed by one space, and the last by two. GIA repeats the
    // print number before each value: with two layers and P 3, it reads "3,W1,3,
    // W2,3,Qc,3,Qa,3,Qc+Qa".
    for (int j = 1; j < L; ++j) {
        moi += F(W[j]) + " ";
        rh += F(100 * LayerRelativeHumidity(st, j, W[j])) + " ";
        gia += p + "," + F(W[j]) + ",";
    }
    moi += F(W[L]) + "  ";
    rh += F(100 * LayerRelativeHumidity(st, L, W[L])) + "  ";
    gia += p + ", " + F(W[L]) + "," + p + "," + F(Qc) + "," + p + "," + F(Qa) + "," + p + "," + F(Qc + Qa);

    tem = p + " " + F(Qc) + " " + F(Qa) + " " + F(Qc + Qa);

    // The simulation time is written with no decimals.
    te2 = p + " " + FormatFixed(simulationTime, 8, 0);
    for (int k = 1; k <= st.CellCount; ++k)
        te2 += " " + F(st.Temperature[k]);

    // The radiation falling on the outdoor surface, recovered from the absorbed part.
    const double absorption = SunAbsorptionAsHeld(rules, in.SunAbsorptionOut);
    const std::string radiation =
        std::fabs(absorption) <= 1e-6 ? std::string("0") : F(st.OutdoorRadiationIntegral / t / absorption);
    const std::string sep = ", " + p + ", ";
    // The BND pairs, each after the print number: Tout, Tin, vout, vin, the radiation and the air
    // flow. This is the same pair layout ParseRow reads for comma files.
    bnd = p + ", " + F(st.OutdoorTemperatureIntegral / t) + sep + F(st.IndoorTemperatureIntegral / t) + sep +
          F(st.OutdoorVapourIntegral / t) + sep + F(st.IndoorVapourIntegral / t) + sep + radiation + sep +
          F(st.AirFlowIntegral / t);
    return lines;
}

bool WritePrintOut(const TInputData& in, const EditionRules& rules, TSolverState& st, double simulationTime,
                   OutputFiles& files) {
    ++st.PrintCount;
    // A print-out with nothing integrated still uses up its number.
    if (st.IntegratedTime <= 0) return false;
    const auto lines = PrintOutLines(in, rules, st, simulationTime, st.PrintCount);
    // Write failures are not returned here. Callers find them through WriteFailure, and after the
    // first failure the profile and series writes below are refused as well.
    for (int i = 0; i < OutputFileCount; ++i)
        files.WriteLine(static_cast<OutputKind>(i), lines[i]);
    files.WriteProfiles(rules, st, simulationTime);
    files.WriteSeries(in, rules, st, simulationTime, st.PrintCount);
    return true;
}
