#include "core/model/RunChecks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/climate/ClimateFile.h"
#include "core/climate/ClimateRange.h"
#include "core/model/InputData.h"
#include "core/session/EditionRules.h"
#include "core/session/ProgramState.h"
#include "core/session/UserPrompts.h"
#include "core/text/NumberText.h"

void CheckRunInput(const TInputData& in, const TClimateData& c, ProgramState& st, const EditionRules& rules,
                   UserPrompts& prompts) {
    const auto fail = [&](const std::string& text) {
        prompts.Show(MsgKind::Information, text, MsgButtons::Ok);
        st.RunInputError = true;
    };

    st.RunInputError = false;
    const int n = std::clamp<int>(in.NumLayers, 0, MaxLayers);

    long long cells = 0;
    for (int j = 1; j <= n; ++j)
        cells += in.Layer[j].Cells;
    if (cells > MaxCells) fail("Too many computational cells  ");

    // Climate records are 32-bit floats compared at full precision with the 64-bit times.
    // Without records (no file, or an empty one) there is nothing to compare with; the file
    // checks below refuse the run then.
    const int count = std::clamp<int>(c.Count, 0, ClimateCapacity);
    const bool haveRecords = count >= 1;
    const double firstTime = haveRecords ? c.Time[1] : 0;
    const double lastTime = haveRecords ? c.Time[count] : 0;
    if (haveRecords && in.Starttime < firstTime) fail("tstart<t^1");
    if (in.Starttime > LatestStarttime) fail("Starttime is greater than one year");
    if (haveRecords && !in.UseAnnualCyclicClimate && in.Stoptime > lastTime)
        fail("Stoptime is greater than the last time in climate file, but no annual cyclic climate checked");
    if (haveRecords && in.UseAnnualCyclicClimate &&
        (lastTime < AnnualLastRecordTime || firstTime > AnnualFirstRecordTime))
        fail("Annual cyclic climate is used but a whole year of value does not exist");

    if (!(in.Printinterval > 0))
        fail("Print interval must be greater than 0. Please increase print interval.");
    else if ((in.Stoptime - in.Startprinttime) / in.Printinterval + 1 > MaxPrintOuts)
        fail("Number of print outs exceeds 100 000. Please increase print interval.");

    const ClimateFileLocation climate = LocateClimateFile(rules, st, in.ClimateFileName);
    const bool climateFileFound = FindClimateFile(climate).has_value();
    if (!climateFileFound) fail(ClimateMissingMessage(climate));

    if (in.Starttime > st.SimulationTime) {
        const double hours =
            rules.HoursByReciprocal ? st.SimulationTime * (1.0 / 3600) : st.SimulationTime / 3600;
        fail("Starttime has been changed and is greater than current time (" +
             std::to_string(RoundHalfEven(hours)) + " h). Please reset calculation or increase start time.");
    }

    // The climate series is a step function between records: it needs two of them.
    if (climateFileFound && count < 2)
        fail("Climate file " + ClimateFileShownName(climate) + " holds less than two climate records!");
    if (const auto fault = FirstOutOfRangeValue(c))
        fail(ClimateRangeMessage(ClimateFileShownName(climate), *fault));

    // Values that would make a stable time step zero, negative or not finite: the capacities
    // and conductances of the step limits, the sorption curve's branches and the saturation
    // content at the warmest cell. The comparisons are written so that they fail for NaN.
    for (int j = 1; j <= n; ++j) {
        const TLayer& l = in.Layer[j];
        const std::string layer = "Layer " + std::to_string(j) + ": ";
        if (l.Cells < 1) fail(layer + "the number of cells must be at least 1.");
        if (!(l.Length >= MinLayerLength)) fail(layer + "the thickness Length must be at least 0.00001 m.");
        if (!(l.Lambda > 0)) fail(layer + "the thermal conductivity Lambda must be greater than 0.");
        if (!(l.Capacity >= MinCapacity))
            fail(layer +
                 "the heat capacity Capacity must be at least 1000 J/(m³K) (still air holds about 1200).");
        if (!(std::fabs(l.Tstart) <= MaxTemperature))
            fail(layer + "the initial temperature Tstart must lie between -100 and 100 °C.");
        if (!(l.Dv >= 0)) fail(layer + "the vapour diffusivity Dv must not be negative.");
        if (!(l.Phi > 0 && l.Phi <= 100)) fail(layer + "Phi must be greater than 0 % and at most 100 %.");
        if (!(l.W1 > 0)) fail(layer + "W1 must be greater than 0.");
        if (!(l.W2 > l.W1)) fail(layer + "W2 must be greater than W1.");
        if (!(l.Wstart >= 0))
            fail(layer + "the initial moisture content Wstart must not be negative.");
        else if (!(l.Wstart <= MaxMoistureContent))
            fail(layer +
                 "the initial moisture content Wstart must be at most 1000 kg/m³ (a material holds at "
                 "most its volume of water).");
    }
    const auto film = [&](const char* side, double thickness, double lambda, double dv) {
        const std::string name = std::string(side) + " surface film: ";
        if (!(thickness > 0)) fail(name + "the thickness must be greater than 0.");
        if (!(lambda > 0)) fail(name + "the thermal conductivity must be greater than 0.");
        if (!(dv >= 0)) fail(name + "the vapour diffusivity must not be negative.");
    };
    film("Outdoor", in.FilmThicknessOut, in.FilmLambdaOut, in.FilmDvOut);
    film("Indoor", in.FilmThicknessIn, in.FilmLambdaIn, in.FilmDvIn);
    // A negative resistance reverses the flow; near zero the flow grows without bound.
    if (!(std::fabs(in.AirFlowResistance) >= MinAirFlowResistance))
        fail("Air flow resistance over wall must not be close to zero. Values should be at most -1000 or at "
             "least +1000 Pa/(m³/(m²s)).");
}
