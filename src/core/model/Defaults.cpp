#include "core/model/Defaults.h"

#include "core/model/InputData.h"
#include "core/session/ProgramState.h"

void LoadKeltraDefaultValues(TInputData& in) {
    const TLayer layer{.Length = 0.1,
                       .Cells = 5,
                       .MaterialName = {},
                       .Lambda = 0.0345,
                       .Capacity = 1000000,
                       .Tstart = 10,
                       .Dv = 1.83e-5,
                       .Phi = 50,
                       .W1 = 0.5,
                       .W2 = 1.0,
                       .Wstart = 0};
    in.Layer.fill(layer);
    // A film thickness of 1 mm over surface resistances of 0.04 and 0.13 m2K/W (thermal) and
    // 60 and 360 s/m (vapour).
    in.FilmThicknessOut = 0.001;
    in.FilmThicknessIn = 0.001;
    in.FilmLambdaOut = 0.025;
    in.FilmLambdaIn = 0.007692307692308;
    in.FilmDvOut = 1.666667E-5;
    in.FilmDvIn = 2.77777778E-6;
    in.SunAbsorptionOut = 0.8;
    in.SunAbsorptionIn = 0.001;
}

EditionRules KeltraRules() {
    EditionRules r;
    r.ProgramName = "Keltra";
    r.DataFileVersion = "2.0";
    r.LoadDefaultValues = &LoadKeltraDefaultValues;
    return r;
}

void SetDefaults(TInputData& in, ProgramState& state, const EditionRules& rules) {
    // No results to show until a run has started.
    state.ShowChartEnabled = rules.ShowChartAlwaysEnabled;
    state.RestartPending = true;

    in.OutputName = DefaultOutputName;
    in.ClimateFileName = DefaultClimateFileName;
    if (rules.LoadDefaultValues != nullptr)
        rules.LoadDefaultValues(in);
    else
        LoadKeltraDefaultValues(in);
    in.Starttime = 0;
    in.Stoptime = 6048000;
    in.Startprinttime = 0;
    in.Printinterval = 604800;
    in.NumLayers = 1;
    in.ReferenceTemperature = 20;
    in.AirFlowResistance = 1e10;
    in.UseAnnualCyclicClimate = false;
    in.MoistureSupply = 0.004;
}

void ResetSimulationClock(const TInputData& in, ProgramState& state) {
    state.SimulationTime = in.Starttime;
    state.ClimateTime = in.Starttime + 1e-30;
}
