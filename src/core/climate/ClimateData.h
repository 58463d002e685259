#pragma once
// The climate series in memory: one record per time, applied as a step function.
#include <cstdint>
#include <vector>

constexpr int ClimateCapacity = 8762; // records; index 0 of every array is unused

struct TClimateData {
    TClimateData()
        : Time(ClimateCapacity + 1), Tout(ClimateCapacity + 1), Tin(ClimateCapacity + 1),
          Iout(ClimateCapacity + 1), Iin(ClimateCapacity + 1), vout(ClimateCapacity + 1),
          vin(ClimateCapacity + 1), dP(ClimateCapacity + 1) {}

    std::int32_t Count = 0;  // records of the last file read (capped reads never pass 8762)
    std::vector<float> Time; // [s] from the start of the series
    std::vector<float> Tout; // [C]
    std::vector<float> Tin;  // [C]
    std::vector<float> Iout; // [W/m2] on the outdoor surface
    std::vector<float> Iin;  // [W/m2] on the indoor surface
    std::vector<float> vout; // [kg/m3]
    std::vector<float> vin;  // [kg/m3]
    std::vector<float> dP;   // [Pa]
};
