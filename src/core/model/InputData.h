#pragma once
// The one input data set of a case: construction, films, times, climate and output names.
#include <array>
#include <cstdint>
#include <string>

constexpr int MaxLayers = 20; // layer slots of a data set
constexpr int MaxCells = 100; // computational cells over all layers in use
constexpr int MaterialNameLength = 50;

struct TMaterialName {
    std::int32_t MaterialIndex = -1; // item of the material list, -1 when none or typed
    std::string Text = "none";       // at most 50 characters; the only part stored in a data file
};

struct TLayer {
    double Length = 0;      // [m]
    std::int32_t Cells = 0; // computational cells in the layer
    TMaterialName MaterialName;
    double Lambda = 0;   // [W/(m K)]
    double Capacity = 0; // [J/(m3 K)]
    double Tstart = 0;   // [C]
    double Dv = 0;       // [m2/s]
    double Phi = 0;      // [%] sorption curve knee
    double W1 = 0;       // [kg/m3] sorption curve knee
    double W2 = 0;       // [kg/m3] capillary saturation
    double Wstart = 0;   // [kg/m3]
};

struct TInputData {
    std::string OutputName;
    std::string ClimateFileName;
    double Starttime = 0;      // [s]
    double Stoptime = 0;       // [s]
    double Startprinttime = 0; // [s]
    double Printinterval = 0;  // [s]
    std::int32_t NumLayers = 1;
    std::array<TLayer, MaxLayers + 1> Layer{};        // slots 1..20; slot 0 unused
    double FilmThicknessOut = 0, FilmThicknessIn = 0; // [m]
    double FilmLambdaOut = 0, FilmLambdaIn = 0;       // [W/(m K)]
    double FilmDvOut = 0, FilmDvIn = 0;               // [m2/s]
    double ReferenceTemperature = 0;                  // [C]
    double SunAbsorptionOut = 0, SunAbsorptionIn = 0; // [-]
    double AirFlowResistance = 0;                     // [Pa/(m3/(m2 s))]
    bool UseAnnualCyclicClimate = false;
    bool UseFixedMoistureSupply = false;
    double MoistureSupply = 0; // [kg/m3]
};
