#pragma once
// From an EPW year to the program's climate file: outdoor air and radiation from the weather
// rows, indoor air from an indoor-climate model, and the pressure difference across the wall.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Epw.h"
#include "Solar.h"

enum class IndoorModel {
    EN15026Normal, // EN 15026 annex C, normal moisture load
    EN15026High,   // EN 15026 annex C, high moisture load
    ISO13788,      // ISO 13788 humidity class 1..5 at 20 C
    Fixed,         // constant temperature and relative humidity
};

struct IndoorClimate {
    IndoorModel Model = IndoorModel::EN15026Normal;
    int HumidityClass = 3;        // ISO13788
    double Temperature = 20;      // [C] Fixed
    double RelativeHumidity = 50; // [%] Fixed
};

enum class PressureModel { None, Constant, Stack };

struct PressureSetting {
    PressureModel Model = PressureModel::None;
    double Value = 0; // Constant: [Pa]; Stack: height above the neutral plane [m]
};

struct ConversionOptions {
    double Azimuth = 180; // [deg] of the outward normal, clockwise from north
    double Tilt = 90;     // [deg] from horizontal
    IndoorClimate Indoor;
    PressureSetting Pressure;
};

// "en15026-normal", "en15026-high", "iso13788-class1".."iso13788-class5", "fixed:T,RH".
std::optional<IndoorClimate> ParseIndoorOption(std::string_view text);
std::string IndoorOptionText(const IndoorClimate& indoor);
// "0", a constant in Pa, or "stack:HEIGHT" in m.
std::optional<PressureSetting> ParsePressureOption(std::string_view text);
std::string PressureOptionText(const PressureSetting& pressure);

// Vapour content [kg/m3] of air at T [C] and relative humidity [%], on the program's own
// saturation curve so that the program reads the same relative humidity back.
double VapourContentFromRH(double T, double rhPercent);
// Vapour content [kg/m3] of air at T [C] with dew point Td [C]: the vapour pressure is the
// saturation pressure at Td, held by air at T. Never above saturation at T.
double VapourContentFromDewPoint(double T, double dewPoint);

// EN 15026 annex C indoor air from the daily mean outdoor temperature [C].
double EN15026IndoorTemperature(double dailyMeanOutdoor);       // [C]
double EN15026IndoorRH(double dailyMeanOutdoor, bool highLoad); // [%]
// ISO 13788 indoor vapour excess [kg/m3] of humidity class 1..5 at a monthly mean outdoor
// temperature [C]: the class's upper limit at 0 C and below, falling linearly to 0 at 20 C.
double ISO13788VapourExcess(int humidityClass, double monthlyMeanOutdoor);

// Density [kg/m3] of moist air at T [C], vapour content v [kg/m3] and total pressure p [Pa].
double MoistAirDensity(double T, double v, double p);
// Stack-effect pressure difference [Pa] at `height` [m] above the neutral plane, outdoor minus
// indoor, so that a positive value drives air from outdoors in (the program's sign).
double StackPressureDifference(double height, double densityOut, double densityIn);
// Standard-atmosphere pressure [Pa] at an elevation [m], for rows without a station pressure.
double StandardPressure(double elevation);

struct ClimateRecord {
    double Time = 0;          // [s]
    double Tout = 0, Tin = 0; // [C]
    double Iout = 0, Iin = 0; // [W/m2]
    double vout = 0, vin = 0; // [kg/m3]
    double dP = 0;            // [Pa]
};

// 8761 hourly records, 0 to 31 536 000 s: EPW row h becomes the record at (h - 1) x 3600 s,
// which holds over that hour; the last record repeats the first so the year closes.
std::vector<ClimateRecord> ConvertEpw(const EpwData& epw, const ConversionOptions& options);

// The title on the count line: the station, the source file and the options.
std::string ClimateTitle(const EpwData& epw, const std::string& sourceName, const ConversionOptions& options);

// The climate file: "<count> <title>", then one record a line, CR LF line ends.
std::string ClimateFileText(const std::vector<ClimateRecord>& records, const std::string& title);
