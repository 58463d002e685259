#include <gtest/gtest.h>

#include <string>

#include "core/engine/Mesh.h"
#include "core/engine/OutputFiles.h"
#include "core/engine/Transport.h"
#include "support/Fixtures.h"
#include "support/TempDir.h"

namespace {

// The initial state of the default case with its integrals over one step of `dt` seconds.
void Integrated(Session& s, double dt) {
    InitialiseSolver(s.Input, s.Climate, s.Rules, s.Solver, s.State);
    ResetIntegrals(s.Solver);
    UpdateCoefficients(s.Rules, s.Input, s.Solver);
    s.Solver.TimeStep = dt;
    AccumulateIntegrals(s.Rules, s.Input, s.Solver);
}

const std::string& Line(const std::array<std::string, OutputFileCount>& lines, OutputKind kind) {
    return lines[static_cast<int>(kind)];
}

TEST(PrintOut, LayerMeansAndTheirHumidity) {
    const struct {
        const char* name;
        std::vector<double> w; // per layer, 5 cells each
        const char* moi;
        const char* rh;
        const char* giaStart;
    } rows[] = {
        {"one layer", {0.25}, "1   0.2500  ", "1  25.0000  ", "1,   0.2500,1, "},
        {"two layers",
         {0.25, 1.5},
         "1   0.2500   1.5000  ",
         "1  25.0000 100.0000  ",
         "1,  0.2500,1,   1.5000,1,"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Session s(KeltraRules());
        LoadDefaultCase(s);
        s.Input.NumLayers = int(r.w.size());
        for (std::size_t j = 0; j < r.w.size(); ++j)
            s.Input.Layer[j + 1].Wstart = r.w[j];
        Integrated(s, 600);
        const auto lines = PrintOutLines(s.Input, s.Rules, s.Solver, s.State.SimulationTime, 1);
        EXPECT_EQ(Line(lines, OutputKind::MOI), r.moi);
        EXPECT_EQ(Line(lines, OutputKind::RH), r.rh);
        EXPECT_EQ(Line(lines, OutputKind::GIA).substr(0, std::string(r.giaStart).size()), r.giaStart);
    }
}

TEST(PrintOut, GiaPairsAfterTheLastLayer) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    s.Input.NumLayers = 2;
    s.Input.Layer[1].Wstart = 0.25;
    s.Input.Layer[2].Wstart = 1.5;
    Integrated(s, 600);
    const auto lines = PrintOutLines(s.Input, s.Rules, s.Solver, s.State.SimulationTime, 1);
    const std::string& tem = Line(lines, OutputKind::TEM); // "1 " Qc " " Qa " " Qc+Qa
    const std::string qc = tem.substr(2, 8), qa = tem.substr(11, 8), sum = tem.substr(20, 8);
    EXPECT_EQ(Line(lines, OutputKind::GIA), "1,  0.2500,1,   1.5000,1," + qc + ",1," + qa + ",1," + sum);
}

TEST(PrintOut, RadiationWithoutAbsorptionIsWrittenAsZero) {
    ConstantClimate c;
    c.Iout = 500;
    const struct {
        const char* name;
        double absorption;
        const char* fifthPair;
    } rows[] = {{"absorbing", 0.8, ", 1, 500.0000, 1, "}, {"nothing absorbed", 0, ", 1, 0, 1, "}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Session s(KeltraRules());
        LoadDefaultCase(s, c);
        s.Input.SunAbsorptionOut = r.absorption;
        Integrated(s, 600);
        const std::string bnd =
            Line(PrintOutLines(s.Input, s.Rules, s.Solver, s.State.SimulationTime, 1), OutputKind::BND);
        EXPECT_NE(bnd.find(r.fifthPair), std::string::npos) << bnd;
    }
}

TEST(PrintOut, WideValuesWidenTheLine) {
    Session s(KeltraRules());
    LoadDefaultCase(s);
    Integrated(s, 600);
    s.Solver.Temperature[3] = 1234.5678;
    s.State.SimulationTime = 123456789;
    EXPECT_EQ(Line(PrintOutLines(s.Input, s.Rules, s.Solver, s.State.SimulationTime, 12), OutputKind::TE2),
              "12 123456789  10.0000  10.0000 1234.5678  10.0000  10.0000");
}

TEST(PrintOut, NothingIntegratedUsesUpTheNumber) {
    TempDir dir;
    Session s(KeltraRules());
    LoadDefaultCase(s);
    Integrated(s, 600);
    OutputFiles files;
    files.Assign(dir.Path().string() + "/", "CASE");
    ASSERT_FALSE(files.Create());
    ResetIntegrals(s.Solver);
    WritePrintOut(s.Input, s.Rules, s.Solver, s.State.SimulationTime, files);
    s.Solver.TimeStep = 600;
    AccumulateIntegrals(s.Rules, s.Input, s.Solver);
    WritePrintOut(s.Input, s.Rules, s.Solver, s.State.SimulationTime, files);
    files.Close();
    EXPECT_EQ(dir.Read("CASE.MOI"), "2   0.0000  \r\n");
    EXPECT_EQ(s.Solver.PrintCount, 2);
}

TEST(PrintOut, ClassicIntegralsAreSinglePrecision) {
    Session s(OstrumRules());
    LoadDefaultCase(s);
    s.Input.Layer[1].Wstart = 0.1;
    Integrated(s, 0.1);
    for (int i = 0; i < 9; ++i)
        AccumulateIntegrals(s.Rules, s.Input, s.Solver);
    const TSolverState& st = s.Solver;
    for (double v : {st.IntegratedTime, st.LayerMoistureIntegral[1], st.IndoorTemperatureIntegral,
                     st.SurfaceHeatFlowIntegral})
        EXPECT_EQ(v, double(float(v)));
    EXPECT_NE(st.IntegratedTime, 1.0); // ten single-precision sums of 0.1
    EXPECT_FLOAT_EQ(float(st.IntegratedTime), 1.0f);
}

TEST(OutputFiles, NamesAndAppending) {
    TempDir dir;
    OutputFiles files;
    files.Assign(dir.Path().string() + "/", "WALL");
    EXPECT_EQ(files.Path(OutputKind::RH), dir.File("WALL.RH"));
    dir.Write("WALL.TEM", "kept\r\n");
    ASSERT_FALSE(files.OpenForAppend());
    files.WriteLine(OutputKind::TEM, "more");
    files.Close();
    EXPECT_EQ(dir.Read("WALL.TEM"), "kept\r\nmore\r\n");
    EXPECT_EQ(dir.Read("WALL.BND"), "");
    ASSERT_FALSE(files.Create());
    files.Close();
    EXPECT_EQ(dir.Read("WALL.TEM"), "");
}

} // namespace
