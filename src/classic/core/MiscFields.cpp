#include "classic/core/MiscFields.h"

#include "core/model/InputData.h"

namespace classic {

NumericFieldRule AirFlowResistanceRule() {
    return MakeFieldRule("#####.###", 0.001);
}

MiscFields LoadMiscFields(const TInputData& in) {
    return {RoundToMask(AirFlowResistanceRule().Mask, in.AirFlowResistance * 1e-10),
            RoundToMask(ReferenceTemperatureRule().Mask, in.ReferenceTemperature)};
}

void StoreMiscFields(const MiscFields& f, TInputData& in) {
    in.AirFlowResistance = f.Resistance * 1e10;
    in.ReferenceTemperature = f.Temperature;
}

} // namespace classic
