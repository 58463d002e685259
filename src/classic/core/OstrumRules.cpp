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
    r.CaptionsSayFileName = true;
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
    // Every slot gets the classic layer; the first layer is the default construction.
    in.Layer.fill(TLayer{.Length = 0.1,
                         .Cells = 1,
                         .MaterialName = {},
                         .Lambda = 0.04,
                         .Capacity = 10000,
                         .Tstart = 10,
                         .Dv = 1e-5,
                         .Phi = 50,
                         .W1 = 0.5,
                         .W2 = 1.0,
                         .Wstart = 0});
    in.Layer[1] = TLayer{.Length = 0.1,
                         .Cells = 5,
                         .MaterialName = {},
                         .Lambda = 0.0345,
                         .Capacity = 16800,
                         .Tstart = 10,
                         .Dv = 1.83e-5,
                         .Phi = 50,
                         .W1 = 0.5,
                         .W2 = 1.0,
                         .Wstart = 0};
    in.FilmThicknessOut = 0.0012;
    in.FilmThicknessIn = 0.0038;
    in.FilmLambdaOut = 0.029;
    in.FilmLambdaIn = 0.029;
    in.FilmDvOut = 2.5e-5;
    in.FilmDvIn = 2.5e-5;
    in.SunAbsorptionOut = 1.0;
    in.SunAbsorptionIn = 1.0;
}
