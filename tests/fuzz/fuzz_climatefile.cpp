// Any bytes as a climate file: no crash, no read out of bounds, a record count within the
// capacity, finite 32-bit values, and climate lookups over the series that stay in bounds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietPrompts.h"
#include "Require.h"
#include "core/climate/ClimateFile.h"
#include "core/engine/ClimateLookup.h"
#include "core/engine/Session.h"
#include "core/model/Defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Session s(KeltraRules());
    SetDefaults(s.Input, s.State, s.Rules);
    QuietPrompts prompts;
    const ClimateReadResult result = ReadClimateText(bytes, s.Climate, prompts);
    const TClimateData& c = s.Climate;
    Require(c.Count >= 0 && c.Count <= ClimateCapacity);
    Require((result == ClimateReadResult::TooLarge) == (prompts.Shown == 1));
    for (int k = 1; k <= c.Count; ++k)
        for (const auto* column : {&c.Time, &c.Tout, &c.Tin, &c.Iout, &c.Iin, &c.vout, &c.vin, &c.dP})
            Require(std::isfinite((*column)[static_cast<std::size_t>(k)]));

    // Walk the series as a run would, through both ends and an annual wrap.
    s.Input.UseFixedMoistureSupply = size % 2 == 0;
    s.Input.UseAnnualCyclicClimate = size % 3 == 0;
    s.Solver.CellCount = 5;
    s.Solver.ClimatePointer = 1;
    s.State.ClimateTime = c.Count > 0 ? c.Time[1] : 0;
    const double step =
        c.Count > 1
            ? std::fabs(static_cast<double>(c.Time[static_cast<std::size_t>(c.Count)]) - c.Time[1]) / 16 + 1
            : 1e6;
    for (int i = 0; i < 24; ++i) {
        ClimateLookup(s.Climate, s.Input, s.Rules, s.Solver, s.State.ClimateTime, prompts);
        Require(s.Solver.ClimatePointer >= 1);
        s.State.ClimateTime += std::isfinite(step) ? step : 1e6;
    }
    return 0;
}
