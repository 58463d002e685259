#include "Conversion.h"

#include <algorithm>
#include <cmath>

#include "core/engine/Moisture.h"
#include "core/session/EditionRules.h"
#include "core/text/NumberText.h"

namespace {

constexpr double SecondsPerHour = 3600;
constexpr double DryAirGasConstant = 287.05; // [J/(kg K)]
constexpr double Gravity = 9.81;             // [m/s2]
constexpr double AbsoluteZero = 273.15;      // [K] for the air densities
constexpr double DefaultAlbedo = 0.2;        // ground without snow, when the EPW gives none

double Saturation(double T) {
    return SaturationVapourContent(SaturationCurve::TwoBranch, T);
}

// Fixed-point text with `decimals` decimals; a value that rounds to zero is written unsigned.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::nearbyint(value * scale) / scale;
    if (rounded == 0) rounded = 0;
    return FormatFixed(rounded, 0, decimals);
}

std::string Printable(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    return text;
}

} // namespace

std::optional<IndoorClimate> ParseIndoorOption(std::string_view text) {
    IndoorClimate indoor;
    if (text == "en15026-normal") {
        indoor.Model = IndoorModel::EN15026Normal;
        return indoor;
    }
    if (text == "en15026-high") {
        indoor.Model = IndoorModel::EN15026High;
        return indoor;
    }
    constexpr std::string_view isoPrefix = "iso13788-class";
    if (text.substr(0, isoPrefix.size()) == isoPrefix) {
        const std::optional<std::int32_t> cls = ParseInteger(text.substr(isoPrefix.size()));
        if (!cls || *cls < 1 || *cls > 5) return std::nullopt;
        indoor.Model = IndoorModel::ISO13788;
        indoor.HumidityClass = *cls;
        return indoor;
    }
    constexpr std::string_view fixedPrefix = "fixed:";
    if (text.substr(0, fixedPrefix.size()) == fixedPrefix) {
        const std::string_view values = text.substr(fixedPrefix.size());
        const std::size_t comma = values.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        const std::optional<double> t = ParseReal(values.substr(0, comma));
        const std::optional<double> rh = ParseReal(values.substr(comma + 1));
        if (!t || !rh || *t < -50 || *t > 60 || *rh < 0 || *rh > 100) return std::nullopt;
        indoor.Model = IndoorModel::Fixed;
        indoor.Temperature = *t;
        indoor.RelativeHumidity = *rh;
        return indoor;
    }
    return std::nullopt;
}

std::string IndoorOptionText(const IndoorClimate& indoor) {
    switch (indoor.Model) {
    case IndoorModel::EN15026Normal:
        return "en15026-normal";
    case IndoorModel::EN15026High:
        return "en15026-high";
    case IndoorModel::ISO13788:
        return "iso13788-class" + std::to_string(indoor.HumidityClass);
    case IndoorModel::Fixed:
        return "fixed:" + FormatGeneral(indoor.Temperature) + "," + FormatGeneral(indoor.RelativeHumidity);
    }
    return {};
}

std::optional<PressureSetting> ParsePressureOption(std::string_view text) {
    PressureSetting pressure;
    constexpr std::string_view stackPrefix = "stack:";
    if (text.substr(0, stackPrefix.size()) == stackPrefix) {
        const std::optional<double> height = ParseReal(text.substr(stackPrefix.size()));
        if (!height || std::abs(*height) > 1000) return std::nullopt;
        pressure.Model = PressureModel::Stack;
        pressure.Value = *height;
        return pressure;
    }
    const std::optional<double> value = ParseReal(text);
    if (!value || std::abs(*value) > 100000) return std::nullopt;
    pressure.Model = *value == 0 ? PressureModel::None : PressureModel::Constant;
    pressure.Value = *value;
    return pressure;
}

std::string PressureOptionText(const PressureSetting& pressure) {
    switch (pressure.Model) {
    case PressureModel::None:
        return "0";
    case PressureModel::Constant:
        return FormatGeneral(pressure.Value);
    case PressureModel::Stack:
        return "stack:" + FormatGeneral(pressure.Value);
    }
    return {};
}

double VapourContentFromRH(double T, double rhPercent) {
    return std::clamp(rhPercent, 0.0, 100.0) / 100 * Saturation(T);
}

double VapourContentFromDewPoint(double T, double dewPoint) {
    // v = p / (Rv (T + 273.2)) with p the saturation pressure at the dew point.
    const double v = Saturation(dewPoint) * (dewPoint + KelvinOffset) / (T + KelvinOffset);
    return std::min(v, Saturation(T));
}

double EN15026IndoorTemperature(double dailyMeanOutdoor) {
    return std::clamp(20 + (dailyMeanOutdoor - 10) / 2, 20.0, 25.0);
}

double EN15026IndoorRH(double dailyMeanOutdoor, bool highLoad) {
    const double normal = std::clamp(30 + (dailyMeanOutdoor + 10), 30.0, 60.0);
    return highLoad ? normal + 10 : normal;
}

double ISO13788VapourExcess(int humidityClass, double monthlyMeanOutdoor) {
    // Upper limits of the classes at 0 C and below: 270, 540, 810, 1080 and 1350 Pa of vapour
    // pressure excess, i.e. 0.002 to 0.010 kg/m3.
    const double atZero = 0.002 * humidityClass;
    return atZero * std::clamp((20 - monthlyMeanOutdoor) / 20, 0.0, 1.0);
}

double MoistAirDensity(double T, double v, double p) {
    const double kelvin = T + AbsoluteZero;
    const double vapourPressure = v * WaterVapourGasConstant * kelvin;
    return (p - vapourPressure) / (DryAirGasConstant * kelvin) + v;
}

double StackPressureDifference(double height, double densityOut, double densityIn) {
    // Hydrostatics from the neutral plane, where both pressures are equal:
    // p_out - p_in = -g h (rho_out - rho_in). Cold outdoor air pushes in below it, out above.
    return Gravity * height * (densityIn - densityOut);
}

double StandardPressure(double elevation) {
    return 101325 * std::pow(1 - 2.25577e-5 * elevation, 5.25588);
}

std::vector<ClimateRecord> ConvertEpw(const EpwData& epw, const ConversionOptions& options) {
    const std::vector<EpwHour>& hours = epw.Hours;
    const std::size_t n = hours.size();
    std::vector<ClimateRecord> records(n + 1);

    // Outdoor air and radiation, hour by hour; the sun at the middle of the hour.
    for (std::size_t i = 0; i < n; ++i) {
        const EpwHour& h = hours[i];
        ClimateRecord& r = records[i];
        r.Time = static_cast<double>(i) * SecondsPerHour;
        r.Tout = h.DryBulb;
        r.vout = h.RelativeHumidity >= 0 ? VapourContentFromRH(h.DryBulb, h.RelativeHumidity)
                                         : VapourContentFromDewPoint(h.DryBulb, h.DewPoint);
        const SunPosition sun = SolarPosition(h.Year, h.Month, h.Day, h.Hour - 0.5 - epw.Location.TimeZone,
                                              epw.Location.Latitude, epw.Location.Longitude);
        const double albedo = h.Albedo >= 0 ? h.Albedo : DefaultAlbedo;
        r.Iout =
            SurfaceRadiation(sun, h.DirectNormal, h.DiffuseHorizontal, albedo, options.Tilt, options.Azimuth);
        r.Iin = 0;
    }

    // Indoor air from daily (EN 15026) or monthly (ISO 13788) means of the outdoor air.
    const IndoorClimate& indoor = options.Indoor;
    std::size_t monthStart = 0;
    for (std::size_t day = 0; day * 24 < n; ++day) {
        const std::size_t first = day * 24, last = std::min(n, first + 24);
        double sum = 0;
        for (std::size_t i = first; i < last; ++i)
            sum += records[i].Tout;
        const double dailyMean = sum / static_cast<double>(last - first);
        for (std::size_t i = first; i < last; ++i) {
            ClimateRecord& r = records[i];
            switch (indoor.Model) {
            case IndoorModel::EN15026Normal:
            case IndoorModel::EN15026High:
                r.Tin = EN15026IndoorTemperature(dailyMean);
                r.vin = VapourContentFromRH(
                    r.Tin, EN15026IndoorRH(dailyMean, indoor.Model == IndoorModel::EN15026High));
                break;
            case IndoorModel::Fixed:
                r.Tin = indoor.Temperature;
                r.vin = VapourContentFromRH(r.Tin, indoor.RelativeHumidity);
                break;
            case IndoorModel::ISO13788:
                break; // by month below
            }
        }
        // At the last hour of a month: the ISO 13788 values of that month.
        const bool monthEnds = last == n || hours[last].Month != hours[first].Month;
        if (indoor.Model == IndoorModel::ISO13788 && monthEnds) {
            double tSum = 0, vSum = 0;
            for (std::size_t i = monthStart; i < last; ++i) {
                tSum += records[i].Tout;
                vSum += records[i].vout;
            }
            const double count = static_cast<double>(last - monthStart);
            const double indoorT = 20;
            const double vin = std::min(
                vSum / count + ISO13788VapourExcess(indoor.HumidityClass, tSum / count), Saturation(indoorT));
            for (std::size_t i = monthStart; i < last; ++i) {
                records[i].Tin = indoorT;
                records[i].vin = vin;
            }
        }
        if (monthEnds) monthStart = last;
    }

    // Pressure difference across the wall.
    for (std::size_t i = 0; i < n; ++i) {
        ClimateRecord& r = records[i];
        switch (options.Pressure.Model) {
        case PressureModel::None:
            r.dP = 0;
            break;
        case PressureModel::Constant:
            r.dP = options.Pressure.Value;
            break;
        case PressureModel::Stack: {
            const double p =
                hours[i].Pressure > 0 ? hours[i].Pressure : StandardPressure(epw.Location.Elevation);
            r.dP = StackPressureDifference(options.Pressure.Value, MoistAirDensity(r.Tout, r.vout, p),
                                           MoistAirDensity(r.Tin, r.vin, p));
            break;
        }
        }
    }

    // The closing record at the end of the year repeats the first.
    records[n] = records[0];
    records[n].Time = static_cast<double>(n) * SecondsPerHour;
    return records;
}

std::string ClimateTitle(const EpwData& epw, const std::string& sourceName,
                         const ConversionOptions& options) {
    const EpwLocation& loc = epw.Location;
    std::string title = loc.City + ", " + loc.Region + ", " + loc.Country + " (" + loc.Source + " " +
                        loc.Station + ") from " + sourceName + "; surface azimuth " +
                        FormatGeneral(options.Azimuth) + " tilt " + FormatGeneral(options.Tilt) +
                        "; indoor " + IndoorOptionText(options.Indoor) + "; pressure " +
                        PressureOptionText(options.Pressure);
    return Printable(title);
}

std::string ClimateFileText(const std::vector<ClimateRecord>& records, const std::string& title) {
    std::string text = std::to_string(records.size()) + " " + Printable(title) + "\r\n";
    text.reserve(records.size() * 64);
    for (const ClimateRecord& r : records) {
        text += Fixed(r.Time, 0);
        text += ' ' + Fixed(r.Tout, 2);
        text += ' ' + Fixed(r.Tin, 2);
        text += ' ' + Fixed(r.Iout, 1);
        text += ' ' + Fixed(r.Iin, 1);
        text += ' ' + Fixed(r.vout, 7);
        text += ' ' + Fixed(r.vin, 7);
        text += ' ' + Fixed(r.dP, 3);
        text += "\r\n";
    }
    return text;
}
