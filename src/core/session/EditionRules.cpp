#include "core/session/EditionRules.h"

#include <cfloat>
#include <cmath>

double SunAbsorptionAsHeld(const EditionRules& rules, double factor) {
    if (!rules.SinglePrecisionSunAbsorption) return factor;
    if (!(std::fabs(factor) <= FLT_MAX)) return 0;
    return static_cast<double>(static_cast<float>(factor));
}
