#include "core/climate/ClimateRange.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/text/NumberText.h"

namespace {

struct ColumnRange {
    std::vector<float> TClimateData::*Column;
    const char* Quantity;
    double Low, High;
    const char* Unit;
};

// In the column order of the file; the time column has no physical range.
constexpr std::array<ColumnRange, 7> Ranges = {{
    {&TClimateData::Tout, "outdoor temperature", -100, 100, "°C"},
    {&TClimateData::Tin, "indoor temperature", -100, 100, "°C"},
    {&TClimateData::Iout, "outdoor radiation", -5000, 5000, "W/m²"},
    {&TClimateData::Iin, "indoor radiation", -5000, 5000, "W/m²"},
    {&TClimateData::vout, "outdoor vapour content", 0, 1, "kg/m³"},
    {&TClimateData::vin, "indoor vapour content", 0, 1, "kg/m³"},
    {&TClimateData::dP, "pressure difference", -10000, 10000, "Pa"},
}};

} // namespace

std::optional<ClimateRangeFault> FirstOutOfRangeValue(const TClimateData& c) {
    const int n = std::clamp(c.Count, 0, ClimateCapacity);
    for (int k = 1; k <= n; ++k) {
        for (const ColumnRange& r : Ranges) {
            const double value = (c.*r.Column)[static_cast<std::size_t>(k)];
            if (value >= r.Low && value <= r.High) continue;
            return ClimateRangeFault{k, r.Quantity, value, r.Low, r.High, r.Unit};
        }
    }
    return std::nullopt;
}

std::string ClimateRangeText(const ClimateRangeFault& f) {
    const std::string unit = std::string(" ") + f.Unit;
    return "record " + std::to_string(f.Record) + ": " + f.Quantity + " " + FormatGeneral(f.Value) + unit +
           " is outside " + FormatGeneral(f.Low) + " .. " + FormatGeneral(f.High) + unit;
}

std::string ClimateRangeMessage(const std::string& shownName, const ClimateRangeFault& fault) {
    return "Climate file " + shownName + " holds a value outside the physical range (" +
           ClimateRangeText(fault) + "). Please check the climate file.";
}
