#pragma once
// What the climate chart shows: seven series of the climate records against time in one of
// four units, the axis titles and ranges, and the bottom axis ticks with their labels.
#include <array>
#include <optional>
#include <string>
#include <vector>

struct TClimateData;

inline constexpr int ClimateSeriesCount = 7;

enum class ClimateTimeUnit { TimeString, Hours, Days, Months };

// Series1..Series7, shown while CheckBox1..CheckBox7 is checked.
struct ClimateSeriesLook {
    const char* CheckBoxCaption;
    const char* Title;
    unsigned char Red, Green, Blue;
    bool RightAxis; // radiation is read on the right axis, everything else on the left
};
const ClimateSeriesLook& ClimateSeries(int index); // 0..6 for Series1..Series7

// Seconds per unit of the bottom axis: 1 for the time string, 3600, 86 400, and a month of
// 2 628 000 s (one twelfth of 365 days).
double ClimateTimeScale(ClimateTimeUnit unit);
// "t", "t [h]", "t [days]", "t [months]".
std::string ClimateBottomAxisTitle(ClimateTimeUnit unit);

// Largest and smallest value put on one vertical axis while the chart is filled, held as
// 32-bit floats like the values themselves.
struct AxisRangeTracker {
    float Largest = -10000000.0f;
    float Smallest = 10000000.0f;
    void Add(float value) {
        if (value > Largest) Largest = value;
        if (value < Smallest) Smallest = value;
    }
    bool Seen() const { return Largest >= Smallest; }
};

struct AxisRange {
    double Min = 0, Max = 0;
    // A series that hardly changes gets a fixed 10-unit range around it instead of a
    // collapsed axis; otherwise the axis is scaled to the data.
    bool Fixed = false;
};

struct ClimateChartPoint {
    double X; // time in the chosen unit
    double Y;
};

struct ClimateChartData {
    ClimateTimeUnit Unit = ClimateTimeUnit::Months; // of the x values
    std::string BottomTitle;
    std::array<bool, ClimateSeriesCount> Visible{};
    std::array<std::vector<ClimateChartPoint>, ClimateSeriesCount> Points;
    std::optional<AxisRange> Left, Right; // nothing when no point lies on that axis
    std::optional<AxisRange> Bottom;      // the time span of the records
};

// Records 1..Count, a point per checked series and record.
ClimateChartData BuildClimateChart(const TClimateData& climate,
                                   const std::array<bool, ClimateSeriesCount>& checked, ClimateTimeUnit unit);

struct AxisTick {
    double Value;
    std::string Label;
};

// Ticks for a bottom axis showing lo..hi: round steps of the unit (whole minutes, hours, days,
// months or years for the time string, labelled with TimeString), at most about `maxTicks`.
std::vector<AxisTick> ClimateTimeTicks(double lo, double hi, ClimateTimeUnit unit, int maxTicks = 10);
