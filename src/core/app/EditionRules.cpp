#include "core/app/EditionRules.h"

#include <cfloat>
#include <cmath>

#include "core/model/Defaults.h"

EditionRules KeltraRules() {
    EditionRules r;
    r.ProgramName = "Keltra";
    r.DataFileVersion = "2.0";
    r.LoadDefaultValues = &LoadKeltraDefaultValues;
    return r;
}

double SunAbsorptionAsHeld(const EditionRules& rules, double factor) {
    if (!rules.SinglePrecisionSunAbsorption) return factor;
    if (!(std::fabs(factor) <= FLT_MAX)) return 0;
    return static_cast<double>(static_cast<float>(factor));
}
