#pragma once
// The moisture supply dialog: the indoor vapour content comes from the climate file, or is the
// outdoor one plus a fixed supply shown in g/m3.
#include "core/dialogs/PictureMask.h"

struct TInputData;

struct MoistureSupplyFields {
    bool Fixed = false; // item 1 of "Indoor moisture supply"
    double Supply = 0;  // [g/m3], "#####.###"
};

NumericFieldRule MoistureSupplyRule(); // "#####.###", 0 upwards

MoistureSupplyFields LoadMoistureSupplyFields(const TInputData& in);

// The supply is stored whichever item is chosen, so choosing the fixed supply later offers it.
void StoreMoistureSupplyFields(const MoistureSupplyFields& f, TInputData& in);
