#pragma once
// Sun position and the solar radiation reaching a plane surface.

struct SunPosition {
    double Zenith = 0;  // [deg] from the vertical
    double Azimuth = 0; // [deg] clockwise from north (south 180)
};

// Sun position from the low-precision solar coordinates of the astronomical almanac (about
// 0.01 deg for 1800..2100), without refraction. `hoursUtc` counts from 0:00 UTC of the given
// date and may run past 24.
SunPosition SolarPosition(int year, int month, int day, double hoursUtc, double latitude, double longitude);

// Radiation [W/m2] on a surface of the given tilt [deg] (0 horizontal facing up, 90 vertical)
// whose outward normal points to `azimuth` [deg] clockwise from north: the beam on the surface
// plus an isotropic sky (diffuse x (1 + cos tilt) / 2) plus the ground's reflection of the
// global horizontal radiation (albedo x (beam x cos zenith + diffuse) x (1 - cos tilt) / 2).
double SurfaceRadiation(const SunPosition& sun, double directNormal, double diffuseHorizontal, double albedo,
                        double tilt, double azimuth);
