#pragma once
// EnergyPlus weather files (EPW): a LOCATION line, seven more header lines, then one
// comma-separated row per hour of a year. Only what the climate conversion needs is kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct EpwLocation {
    std::string City, Region, Country, Source, Station; // as written, commas excluded
    double Latitude = 0;                                // [deg] north positive
    double Longitude = 0;                               // [deg] east positive
    double TimeZone = 0;  // [h] from UTC of the local standard time the rows are given in
    double Elevation = 0; // [m]
};

// One data row: values over the hour that ends at `Hour` local standard time.
struct EpwHour {
    int Line = 0; // line number in the file, for messages
    int Year = 0, Month = 0, Day = 0, Hour = 0;
    double DryBulb = 0;          // [C]
    double RelativeHumidity = 0; // [%] 0..110; -1 when missing (then the dew point is used)
    double DewPoint = 0;         // [C]; only valid when HasDewPoint
    bool HasDewPoint = false;
    double Pressure = 0;          // [Pa] station pressure; 0 when missing
    double DirectNormal = 0;      // [W/m2] mean over the hour
    double DiffuseHorizontal = 0; // [W/m2] mean over the hour
    double Albedo = -1;           // [-] ground reflectance; -1 when missing
};

inline constexpr int EpwHoursPerYear = 8760;
// The longest line an EPW file may hold [characters]: its longest header lines (design
// conditions, comments) stay far below it.
inline constexpr std::size_t EpwMaxLineLength = 10000;

struct EpwData {
    EpwLocation Location;
    std::vector<EpwHour> Hours; // 8760 rows, 1 January 1:00 to 31 December 24:00 (no 29 February)
};

// Reads EPW text line by line, stopping at the first line that cannot belong to an EPW file
// (a line longer than EpwMaxLineLength included). On failure returns false and a message naming
// the line and the field, e.g. "line 12, field 7 (dry bulb temperature): \"x\" is not a number".
bool ReadEpw(std::string_view text, EpwData& data, std::string& error);

// Reads an EPW file as ReadEpw does, holding one line at a time; a file that cannot be opened or
// is not a regular file (a folder, a device, a FIFO) is refused with the reason.
bool ReadEpwFile(const std::string& path, EpwData& data, std::string& error);
