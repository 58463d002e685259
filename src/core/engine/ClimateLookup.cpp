#include "core/engine/ClimateLookup.h"

#include <algorithm>
#include <string>

#include "core/climate/ClimateData.h"
#include "core/engine/Moisture.h"
#include "core/session/UserPrompts.h"

void ApplyClimateRecord(const TClimateData& c, const TInputData& in, const EditionRules& rules,
                        TSolverState& sv, int k, bool saturationLimit) {
    const auto i = static_cast<std::size_t>(k);

    sv.OutdoorTemperature = c.Tout[i];
    sv.IndoorTemperature = c.Tin[i];
    sv.OutdoorVapourContent = c.vout[i];
    if (in.UseFixedMoistureSupply) {
        sv.IndoorVapourContent = static_cast<double>(c.vout[i]) + in.MoistureSupply;
        if (saturationLimit)
            sv.IndoorVapourContent =
                std::min(sv.IndoorVapourContent, SaturationVapourContent(rules.Saturation, c.Tin[i]));
    } else {
        sv.IndoorVapourContent = c.vin[i];
    }
    sv.OutdoorRadiation = SunAbsorptionAsHeld(rules, in.SunAbsorptionOut) * c.Iout[i];
    sv.IndoorRadiation = SunAbsorptionAsHeld(rules, in.SunAbsorptionIn) * c.Iin[i];

    const int inner = std::clamp<int>(sv.CellCount, 0, MaxCells) + 1;
    sv.Temperature[0] = sv.OutdoorTemperature;
    sv.Temperature[static_cast<std::size_t>(inner)] = sv.IndoorTemperature;
    sv.VapourContent[0] = sv.OutdoorVapourContent;
    sv.VapourContent[static_cast<std::size_t>(inner)] = sv.IndoorVapourContent;
    sv.PressureDifference = c.dP[i];
}

bool TryClimateLookup(const TClimateData& c, const TInputData& in, const EditionRules& rules,
                      TSolverState& sv, double& climateTime) {
    double& t = climateTime;
    std::int32_t& pointer = sv.ClimatePointer;
    const int n = std::clamp<int>(c.Count, 0, ClimateCapacity);

    if (in.UseAnnualCyclicClimate && t > ClimateYear) {
        t -= ClimateYear;
        pointer = 1;
    }

    // Forward search over closed intervals [Time[k], Time[k+1]]: the first match from the
    // pointer wins, so a time equal to Time[k+1] still belongs to record k.
    bool found = false;
    do {
        const int k = pointer;
        if (k >= 1 && k < n && c.Time[static_cast<std::size_t>(k)] <= t &&
            t <= c.Time[static_cast<std::size_t>(k) + 1])
            found = true;
        else
            ++pointer;
    } while (!found && pointer < n);

    if (found) ApplyClimateRecord(c, in, rules, sv, pointer, rules.SaturationLimitOnSupply);
    return pointer <= n;
}

std::string ClimatePointerMessage(std::int32_t pointer) {
    return "Climate data error, Climate pointer" + std::to_string(pointer) + "!";
}

void ClimateLookup(const TClimateData& c, const TInputData& in, const EditionRules& rules, TSolverState& sv,
                   double& climateTime, UserPrompts& prompts) {
    if (!TryClimateLookup(c, in, rules, sv, climateTime))
        prompts.Show(MsgKind::Information, ClimatePointerMessage(sv.ClimatePointer), MsgButtons::Ok);
}
