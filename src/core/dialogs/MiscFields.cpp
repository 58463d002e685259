#include "core/dialogs/MiscFields.h"

#include "core/model/InputData.h"

namespace {
constexpr double PaPerMPa = 1000000;
constexpr double NearZeroResistance = 0.001; // [MPa/(m3/(m2 s))]
} // namespace

NumericFieldRule AirFlowResistanceRule() {
    return MakeFieldRule("#####.###", -1e20, 1.7e20);
}
NumericFieldRule ReferenceTemperatureRule() {
    return MakeFieldRule("####.##", -273, 100000);
}

MiscFields LoadMiscFields(const TInputData& in) {
    return {RoundToMask(AirFlowResistanceRule().Mask, in.AirFlowResistance / PaPerMPa),
            RoundToMask(ReferenceTemperatureRule().Mask, in.ReferenceTemperature)};
}

void StoreMiscFields(const MiscFields& f, TInputData& in) {
    in.AirFlowResistance = f.Resistance * PaPerMPa;
    in.ReferenceTemperature = f.Temperature;
}

std::string MiscCloseMessage(const MiscFields& f) {
    if (f.Resistance > NearZeroResistance || f.Resistance < -NearZeroResistance) return {};
    return "Pressure resistance over wall must not be close to zero. Values should be smaller than "
           "-0.001 or greater than +0.001.";
}
