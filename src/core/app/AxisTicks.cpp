#include "core/app/AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

double RoundTickStep(double span, int maxSteps, bool wholeSteps) {
    if (!(span > 0) || !std::isfinite(span) || maxSteps < 1) return 1;
    double power = std::pow(10.0, std::floor(std::log10(span / maxSteps)) - 1);
    for (;;) {
        for (double factor : {1.0, 2.0, 2.5, 5.0}) {
            const double step = factor * power;
            if (wholeSteps && (step < 1 - 1e-9 || std::fabs(step - std::round(step)) > 1e-9)) continue;
            // The next smaller step gave more than maxSteps, so this one gives more than
            // maxSteps / 2.5.
            if (span / step <= maxSteps * (1 + 1e-9)) return step;
        }
        power *= 10;
    }
}

int TickDecimals(double step) {
    for (int d = 0; d < 15; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled) return d;
    }
    return 15;
}

double ReadableTickStep(double lo, double hi, double room, double charWidth, int maxSteps) {
    const double span = hi - lo;
    double step = RoundTickStep(span, std::max(1, maxSteps));
    for (int steps = std::max(1, maxSteps); steps >= 1; --steps) {
        step = RoundTickStep(span, steps);
        const int decimals = TickDecimals(step);
        const double first = std::ceil(lo / step - 1e-9) * step, last = std::floor(hi / step + 1e-9) * step;
        char text[64];
        const int a = std::snprintf(text, sizeof text, "%.*f", decimals, first);
        const int b = std::snprintf(text, sizeof text, "%.*f", decimals, last);
        const double labels = std::floor((last - first) / step + 0.5) + 1;
        if (labels * (std::max(a, b) + 2) * charWidth <= room) return step;
    }
    return step;
}
