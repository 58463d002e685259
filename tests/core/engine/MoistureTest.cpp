#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/Moisture.h"

TEST(Moisture, SaturationVapourContentTwoBranch) {
    const struct {
        double T, vsat;
    } rows[] = {
        {20, 0.017284},   {10, 0.0094074},   {0, 0.0048472},
        {-10, 0.0021400}, {-20, 0.00088553}, {-1e-7, 0.0048568}, // the ice formula from -1e-7 C down
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.T);
        EXPECT_NEAR(SaturationVapourContent(SaturationCurve::TwoBranch, r.T), r.vsat, r.vsat * 5e-5);
    }
    // Just above the boundary the water formula applies.
    EXPECT_NEAR(SaturationVapourContent(SaturationCurve::TwoBranch, -1e-8), 0.0048472, 0.0048472 * 5e-5);
    // 611.0 Pa over water at 0 C.
    EXPECT_NEAR(SaturationVapourContent(SaturationCurve::TwoBranch, 0) * 461.4 * 273.2, 611.0, 0.05);
    EXPECT_NEAR(SaturationVapourContent(SaturationCurve::TwoBranch, 20) * 461.4 * 293.2, 2338.2, 0.05);
}

TEST(Moisture, SaturationOutOfRange) {
    for (double T : {-250.0, -1000.0, -148.6, -200.0, std::nan("")}) {
        SCOPED_TRACE(T);
        EXPECT_EQ(SaturationVapourContent(SaturationCurve::TwoBranch, T), SaturationOutOfRange);
    }
    const double cold = SaturationVapourContent(SaturationCurve::TwoBranch, -148.5);
    EXPECT_TRUE(std::isfinite(cold) && cold >= 0);
}

TEST(Moisture, SaturationPolynomial) {
    EXPECT_NEAR(SaturationVapourContent(SaturationCurve::Polynomial, 20), 0.0172836, 1e-12);
    EXPECT_NEAR(SaturationVapourContent(SaturationCurve::Polynomial, 0), 0.00485, 1e-15);
    EXPECT_GT(SaturationVapourContent(SaturationCurve::Polynomial, -300), 0); // no marker
}

TEST(Moisture, SorptionCurve) {
    TSolverState st;
    st.CellW1[3] = 0.5;
    st.CellW2[3] = 1.0;
    st.CellPhi1[3] = 0.5;
    const struct {
        double w, phi;
    } rows[] = {{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1.0, 1.0}, {2.0, 1.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.w);
        EXPECT_DOUBLE_EQ(RelativeHumidity(st, 3, r.w), r.phi);
    }
    const double v = RelativeHumidity(st, 3, 0.25) * SaturationVapourContent(SaturationCurve::TwoBranch, 20);
    EXPECT_NEAR(v, 0.004321, 1e-6);
}

TEST(Moisture, LayerUsesItsLastCell) {
    TSolverState st;
    st.LastCell[1] = 3;
    st.LastCell[2] = 7;
    for (int k = 1; k <= 7; ++k) {
        st.CellW1[k] = 1;
        st.CellW2[k] = 2;
        st.CellPhi1[k] = 0.1 * k;
    }
    EXPECT_DOUBLE_EQ(LayerRelativeHumidity(st, 2, 1), 0.7);
    EXPECT_DOUBLE_EQ(LayerRelativeHumidity(st, 1, 1), 0.3);
}
