#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "core/engine/BoundarySeries.h"
#include "core/engine/OutputFiles.h"
#include "support/Fixtures.h"

namespace {

std::vector<double> Numbers(const std::string& row) {
    std::vector<double> values;
    for (std::size_t start = 0; start <= row.size();) {
        const std::size_t comma = std::min(row.find(',', start), row.size());
        double v = 0;
        const auto [end, ec] = std::from_chars(row.data() + start, row.data() + comma, v);
        EXPECT_TRUE(ec == std::errc() && end == row.data() + comma) << row.substr(start, comma - start);
        values.push_back(v);
        start = comma + 1;
    }
    return values;
}

// The means BND rounds to four decimals, here each read back as the very double: a leakage
// flow of 1e-5 m3/(m2 s) and the pressure difference behind it through R = 1e6 Pa s/m.
TEST(BoundarySeries, MeansAtFullPrecision) {
    for (const EditionRules& rules : {KeltraRules(), OstrumRules()}) {
        SCOPED_TRACE(rules.FinalPrintOut ? "keltra" : "classic");
        Session s(rules);
        LoadDefaultCase(s);
        s.Input.AirFlowResistance = 1e6;
        s.Input.SunAbsorptionOut = 0.5;
        TSolverState& st = s.Solver;
        st.IntegratedTime = 3;
        st.OutdoorTemperatureIntegral = -3 * 6.931;
        st.IndoorTemperatureIntegral = 3 * 21;
        st.OutdoorVapourIntegral = 3 * 0.00312345678;
        st.IndoorVapourIntegral = 3 * 0.0087;
        st.AirFlowIntegral = -3 * 6.93e-6;
        st.SurfaceHeatFlowIntegral = 3 * 12.5;
        st.AirHeatIntegral = -3 * 0.25;
        st.OutdoorRadiationIntegral = 3 * 100;
        const std::vector<double> v = Numbers(BoundarySeriesRow(s.Input, s.Rules, st, 7200, 3));
        const double q = st.AirFlowIntegral / 3;
        const double absorption = SunAbsorptionAsHeld(s.Rules, 0.5);
        const std::vector<double> expected = {7200,
                                              3,
                                              st.OutdoorTemperatureIntegral / 3,
                                              21,
                                              st.OutdoorVapourIntegral / 3,
                                              st.IndoorVapourIntegral / 3,
                                              q * 1e6,
                                              q,
                                              12.5,
                                              -0.25,
                                              12.25,
                                              100 / absorption};
        EXPECT_EQ(v, expected);
        EXPECT_NEAR(v[6], -6.93, 1e-12) << "the pressure difference the flow stands for";
    }
}

// The header names every column with its unit, and the file is one of the run's set.
TEST(BoundarySeries, WrittenWithThePrintOuts) {
    const std::string header = BoundarySeriesHeader;
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 11);
    EXPECT_EQ(std::count(header.begin(), header.end(), '['), 11); // all but the print number
    SessionCase c;
    LoadDefaultCase(c.s);
    c.s.Input.Stoptime = 4 * 3600;
    c.s.Input.Printinterval = 3600;
    OutputFiles files;
    files.Assign(c.dir.Path().string() + "/", "W", "", c.dir.File("S.csv"));
    EXPECT_EQ(files.Paths().back(), c.dir.File("S.csv"));
    ASSERT_FALSE(files.Create());
    c.s.Solver.IntegratedTime = 1;
    for (int p = 1; p <= 2; ++p)
        WritePrintOut(c.s.Input, c.s.Rules, c.s.Solver, p * 3600.0, files);
    files.Close();
    EXPECT_FALSE(files.WriteFailed());
    const std::string text = c.dir.Read("S.csv");
    EXPECT_EQ(text.rfind(header + "\r\n3600,1,", 0), 0u) << text;
    EXPECT_NE(text.find("\r\n7200,2,"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

} // namespace
