#include "classic/core/OstrumRules.h"

#include "core/model/InputData.h"

EditionRules OstrumRules() {
    EditionRules r;
    r.ProgramName = "OSTRUM";
    r.DataFileVersion = "Version 2.00";
    r.WritesMaterialNames = false;
    r.SinglePrecisionSunAbsorption = true;
    r.ClimateInProgramDirectory = false;
    r.SaturationLimitOnSupply = false;
    r.SetDefaultsBeforeOpen = false;
    r.ShowChartAlwaysEnabled = true;
    r.HoursByReciprocal = true;
    r.Saturation = SaturationCurve::Polynomial;
    r.LatentHeat = false;
    r.UpdateEvery10Steps = false;
    r.FinalPrintOut = false;
    r.SinglePrecisionIntegrals = true;
    r.MoistureLimitAtStoredTemperature = true;
    r.ProgressIntervalMs = 1000;
    r.LoadDefaultValues = &LoadOstrumDefaultValues;
    return r;
}

void LoadOstrumDefaultValues(TInputData& in) {
    for (int j = 1; j <= MaxLayers; ++j) {
        TLayer& l = in.Layer[j];
        l.Length = 0.1;
        l.Cells = 1;
        l.Lambda = 0.04;
        l.Capacity = 10000;
        l.Tstart = 10;
        l.Dv = 1e-5;
        l.Phi = 50;
        l.W1 = 0.5;
        l.W2 = 1.0;
        l.Wstart = 0;
        l.MaterialName = TMaterialName{};
    }
    TLayer& first = in.Layer[1];
    first.Length = 0.1;
    first.Cells = 5;
    first.Lambda = 0.0345;
    first.Capacity = 16800;
    first.Tstart = 10;
    first.Dv = 1.83e-5;
    first.Phi = 50;
    first.W1 = 0.5;
    first.W2 = 1.0;
    first.Wstart = 0;
    in.FilmThicknessOut = 0.0012;
    in.FilmThicknessIn = 0.0038;
    in.FilmLambdaOut = 0.029;
    in.FilmLambdaIn = 0.029;
    in.FilmDvOut = 2.5e-5;
    in.FilmDvIn = 2.5e-5;
    in.SunAbsorptionOut = 1.0;
    in.SunAbsorptionIn = 1.0;
}
