#pragma once
// What the two programs' profile chart windows differ in: size, the vapour series' title, the
// painted back wall, and how the curves are built from the solver state.
#include <QSize>
#include <functional>

#include "core/app/ProfileChartData.h"

struct ProfileChartLook {
    QSize Size{637, 461};                      // [px]
    const char* VapourTitle = "v (g/m\u00b3)"; // Series3
    bool BackWallPainted = false;              // a white plot area over the background
    std::function<ProfileChartData(const Session&, const ProfileCurveChoice&)> Build = &BuildProfileChart;
};
