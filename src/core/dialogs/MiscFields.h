#pragma once
// The air-flow-resistance and reference-temperature dialog. The resistance is shown in
// MPa/(m3/(m2 s)); it may be negative but must keep clear of zero, since the air flow is the
// pressure difference divided by it.
#include <string>

#include "core/dialogs/PictureMask.h"

struct TInputData;

struct MiscFields {
    double Resistance = 0;  // [MPa/(m3/(m2 s))], "#####.###"
    double Temperature = 0; // [C], "####.##"
};

NumericFieldRule AirFlowResistanceRule();    // "#####.###", -1e20 to 1.7e20
NumericFieldRule ReferenceTemperatureRule(); // "####.##", -273 to 100000

MiscFields LoadMiscFields(const TInputData& in);
void StoreMiscFields(const MiscFields& f, TInputData& in);

// The warning for a resistance within +-0.001 MPa/(m3/(m2 s)); empty when it may be stored.
std::string MiscCloseMessage(const MiscFields& f);
