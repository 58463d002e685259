#include "core/app/ClimateChartData.h"

#include <algorithm>
#include <cmath>

#include "core/climate/ClimateData.h"
#include "core/text/NumberText.h"

namespace {

const ClimateSeriesLook Looks[ClimateSeriesCount] = {
    {"T outdoor", "T outdoor, [°C]", 255, 0, 0, false},
    {"I outdoor", "I outdoor, [W/m²]", 0, 0, 255, true},
    {"v, outdoor", "v outdoor, [g/m³]", 0, 128, 64, false},
    {"dP", "dP [Pa]", 0, 0, 0, false},
    {"T indoor", "T indoor, [°C]", 255, 0, 0, false},
    {"I, indoor", "I indoor, [W/m²]", 0, 0, 255, true},
    {"v, indoor", "v indoor, [g/m³]", 0, 128, 64, false},
};

// The value of series `index` for record k: vapour contents are shown in g/m3.
float SeriesValue(const TClimateData& c, int index, std::size_t k) {
    switch (index) {
    case 0:
        return c.Tout[k];
    case 1:
        return c.Iout[k];
    case 2:
        return 1000 * c.vout[k];
    case 3:
        return c.dP[k];
    case 4:
        return c.Tin[k];
    case 5:
        return c.Iin[k];
    default:
        return 1000 * c.vin[k];
    }
}

// The axis range from a tracker; the 10-unit range when the values span less than 0.001.
std::optional<AxisRange> RangeOf(const AxisRangeTracker& t) {
    if (!t.Seen()) return std::nullopt;
    if (t.Largest - t.Smallest < 0.001f)
        return AxisRange{static_cast<double>(t.Smallest) - 5, static_cast<double>(t.Largest) + 5, true};
    return AxisRange{t.Smallest, t.Largest, false};
}

// 1, 2 or 5 times a power of ten, the smallest giving at most `maxTicks` steps over `span`.
double RoundStep(double span, int maxTicks) {
    const double raw = span / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

// Steps that read well as time texts [s].
double TimeStep(double span, int maxTicks) {
    constexpr double Steps[] = {1,      2,      5,      10,      30,      60,      120,      300,
                                600,    1800,   3600,   7200,    10800,   21600,   43200,    86400,
                                172800, 432000, 864000, 2628000, 5256000, 7884000, 15768000, 31536000};
    const double raw = span / maxTicks;
    for (double s : Steps)
        if (s >= raw) return s;
    return 31536000 * RoundStep(raw / 31536000, 1);
}

} // namespace

const ClimateSeriesLook& ClimateSeries(int index) {
    return Looks[index];
}

double ClimateTimeScale(ClimateTimeUnit unit) {
    switch (unit) {
    case ClimateTimeUnit::Hours:
        return 3600;
    case ClimateTimeUnit::Days:
        return 86400;
    case ClimateTimeUnit::Months:
        return 2628000;
    case ClimateTimeUnit::TimeString:
        break;
    }
    return 1;
}

std::string ClimateBottomAxisTitle(ClimateTimeUnit unit) {
    switch (unit) {
    case ClimateTimeUnit::Hours:
        return "t [h]";
    case ClimateTimeUnit::Days:
        return "t [days]";
    case ClimateTimeUnit::Months:
        return "t [months]";
    case ClimateTimeUnit::TimeString:
        break;
    }
    return "t";
}

ClimateChartData BuildClimateChart(const TClimateData& climate,
                                   const std::array<bool, ClimateSeriesCount>& checked,
                                   ClimateTimeUnit unit) {
    ClimateChartData d;
    d.Unit = unit;
    d.BottomTitle = ClimateBottomAxisTitle(unit);
    d.Visible = checked;
    bool any = false;
    for (bool c : checked)
        any = any || c;
    const int count = std::min(climate.Count, ClimateCapacity);
    if (!any || count <= 0) return d;

    const double scale = ClimateTimeScale(unit);
    for (int i = 0; i < ClimateSeriesCount; ++i)
        if (checked[static_cast<std::size_t>(i)])
            d.Points[static_cast<std::size_t>(i)].reserve(static_cast<std::size_t>(count));
    AxisRangeTracker left, right;
    for (int k = 1; k <= count; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        const double x = climate.Time[uk] / scale;
        for (int i = 0; i < ClimateSeriesCount; ++i) {
            if (!checked[static_cast<std::size_t>(i)]) continue;
            const float y = SeriesValue(climate, i, uk);
            d.Points[static_cast<std::size_t>(i)].push_back({x, y});
            (Looks[i].RightAxis ? right : left).Add(y);
        }
    }
    d.Left = RangeOf(left);
    d.Right = RangeOf(right);
    d.Bottom =
        AxisRange{climate.Time[1] / scale, climate.Time[static_cast<std::size_t>(count)] / scale, false};
    return d;
}

std::vector<AxisTick> ClimateTimeTicks(double lo, double hi, ClimateTimeUnit unit, int maxTicks) {
    std::vector<AxisTick> ticks;
    if (!(hi > lo) || !std::isfinite(lo) || !std::isfinite(hi) || maxTicks < 1) return ticks;
    const bool timeText = unit == ClimateTimeUnit::TimeString;
    const double step = timeText ? TimeStep(hi - lo, maxTicks) : RoundStep(hi - lo, maxTicks);
    for (double n = std::ceil(lo / step - 1e-9); n * step <= hi + step * 1e-9; n += 1) {
        const double v = n * step == 0 ? 0.0 : n * step; // no "-0"
        ticks.push_back({v, timeText ? TimeString(v) : FormatGeneral(v, 7)});
    }
    return ticks;
}
