#pragma once
// The physical range of climate values. A value far outside it (a temperature of 1e38 °C) is a
// broken file, not weather, and would make the stable time step zero or not finite.
#include <optional>
#include <string>

#include "core/climate/ClimateData.h"

struct ClimateRangeFault {
    int Record = 0;            // 1..Count
    const char* Quantity = ""; // "outdoor temperature"
    double Value = 0;
    double Low = 0, High = 0;
    const char* Unit = ""; // "°C"
};

// The first value of records 1..Count outside its range, in record order and within a record
// in column order: temperatures -100..100 °C, radiation -5000..5000 W/m², vapour contents
// 0..1 kg/m³, pressure difference -10000..10000 Pa. Nothing when all lie within.
std::optional<ClimateRangeFault> FirstOutOfRangeValue(const TClimateData& c);

// "record 12: outdoor temperature 1e+38 °C is outside -100 .. 100 °C"
std::string ClimateRangeText(const ClimateRangeFault& fault);

// The message of the run checks and of "Validate climate file", `shownName` as messages show
// the climate file: "Climate file X holds a value outside the physical range (record 12: ...).
// Please check the climate file."
std::string ClimateRangeMessage(const std::string& shownName, const ClimateRangeFault& fault);
