#pragma once
// The classic profile chart's curves: the temperature runs through the outdoor and indoor air
// at its ends (keltra: the surface temperatures), the relative humidity has the cell points
// only, and the vapour content is written "g/m3" in the axis title.
#include "core/app/ProfileChartData.h"

namespace classic {

ProfileChartData BuildProfileChart(const Session& s, const ProfileCurveChoice& choice);

} // namespace classic
