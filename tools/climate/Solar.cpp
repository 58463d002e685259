#include "Solar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Deg = std::numbers::pi / 180;

double Wrap360(double deg) {
    const double r = std::fmod(deg, 360.0);
    return r < 0 ? r + 360 : r;
}

// Julian day of a Gregorian calendar date at 0:00 UTC.
double JulianDay(int year, int month, int day) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

} // namespace

SunPosition SolarPosition(int year, int month, int day, double hoursUtc, double latitude, double longitude) {
    const double jd = JulianDay(year, month, day) + hoursUtc / 24;
    const double t = (jd - 2451545.0) / 36525; // Julian centuries since J2000.0

    const double meanLong = Wrap360(280.46646 + t * (36000.76983 + 0.0003032 * t));
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double centre = std::sin(meanAnomaly * Deg) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                          std::sin(2 * meanAnomaly * Deg) * (0.019993 - 0.000101 * t) +
                          std::sin(3 * meanAnomaly * Deg) * 0.000289;
    const double omega = 125.04 - 1934.136 * t;
    const double apparentLong = meanLong + centre - 0.00569 - 0.00478 * std::sin(omega * Deg);
    const double meanObliquity = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = meanObliquity + 0.00256 * std::cos(omega * Deg);
    const double declination = std::asin(std::sin(obliquity * Deg) * std::sin(apparentLong * Deg));

    // Equation of time [min]: true solar time minus mean solar time.
    const double y = std::pow(std::tan(obliquity * Deg / 2), 2);
    const double l0 = meanLong * Deg, m = meanAnomaly * Deg;
    const double eqTime =
        4 / Deg *
        (y * std::sin(2 * l0) - 2 * eccentricity * std::sin(m) +
         4 * eccentricity * y * std::sin(m) * std::cos(2 * l0) - 0.5 * y * y * std::sin(4 * l0) -
         1.25 * eccentricity * eccentricity * std::sin(2 * m));

    const double trueSolarMinutes = hoursUtc * 60 + eqTime + 4 * longitude;
    const double hourAngle = (trueSolarMinutes / 4 - 180) * Deg; // afternoon positive
    const double lat = latitude * Deg;

    const double cosZenith = std::clamp(std::sin(lat) * std::sin(declination) +
                                            std::cos(lat) * std::cos(declination) * std::cos(hourAngle),
                                        -1.0, 1.0);
    SunPosition sun;
    sun.Zenith = std::acos(cosZenith) / Deg;
    const double fromSouth = std::atan2(std::sin(hourAngle), std::cos(hourAngle) * std::sin(lat) -
                                                                 std::tan(declination) * std::cos(lat));
    sun.Azimuth = Wrap360(fromSouth / Deg + 180);
    return sun;
}

double SurfaceRadiation(const SunPosition& sun, double directNormal, double diffuseHorizontal, double albedo,
                        double tilt, double azimuth) {
    const double cosZenith = std::cos(sun.Zenith * Deg);
    const double cosTilt = std::cos(tilt * Deg);
    // The beam counts only while the sun is above the horizon and in front of the surface.
    double beamHorizontal = 0, beamSurface = 0;
    if (cosZenith > 0) {
        beamHorizontal = directNormal * cosZenith;
        const double cosIncidence = cosZenith * cosTilt + std::sin(sun.Zenith * Deg) * std::sin(tilt * Deg) *
                                                              std::cos((sun.Azimuth - azimuth) * Deg);
        beamSurface = directNormal * std::max(0.0, cosIncidence);
    }
    const double sky = diffuseHorizontal * (1 + cosTilt) / 2;
    const double ground = albedo * (beamHorizontal + diffuseHorizontal) * (1 - cosTilt) / 2;
    return beamSurface + sky + ground;
}
