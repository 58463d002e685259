#pragma once
// The classic "Miscellaneous data" dialog: the air flow resistance shown in units of 1E10
// Pa/(m3/(m2 s)), which the field keeps above 0.001 (so no near-zero check is needed), and the
// reference temperature as in keltra.
#include "core/dialogs/MiscFields.h"

namespace classic {

NumericFieldRule AirFlowResistanceRule(); // "#####.###", 0.001 upwards

// Resistance [1E10 Pa/(m3/(m2 s))] and reference temperature [C], rounded to their masks.
MiscFields LoadMiscFields(const TInputData& in);
void StoreMiscFields(const MiscFields& f, TInputData& in);

} // namespace classic
