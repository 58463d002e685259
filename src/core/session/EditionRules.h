#pragma once
// What distinguishes the two editions, held as data so one core serves both.
#include <string>

struct TInputData;

enum class SaturationCurve {
    TwoBranch,  // water above -1e-7 C, ice below, -9999.99 out of range
    Polynomial, // one polynomial for every temperature
};

struct EditionRules {
    std::string ProgramName;         // "Keltra" / "OSTRUM"
    std::string DataFileVersion;     // line 2 of a data file: "2.0" / "Version 2.00"
    bool WritesMaterialNames = true; // lines 26.. of a data file
    bool SinglePrecisionSunAbsorption = false;
    bool ClimateInProgramDirectory = true; // else the bare name, in the session's working folder
    bool SaturationLimitOnSupply = true;   // indoor vapour content with a fixed supply
    bool SetDefaultsBeforeOpen = true;
    bool ShowChartAlwaysEnabled = false; // "Show chart" never disabled (SetDefaults leaves it on)
    bool CaptionsSayFileName = false;    // "Change output file name - [" instead of "Change output file - ["
    bool HoursByReciprocal = false;      // run check 9: SimulationTime * (1/3600), else / 3600
    SaturationCurve Saturation = SaturationCurve::TwoBranch;
    // Engine
    bool LatentHeat = true;
    bool UpdateEvery10Steps = true;
    bool FinalPrintOut = true;
    bool SinglePrecisionIntegrals = false;
    bool MoistureLimitAtStoredTemperature = false;
    int ProgressIntervalMs = 500; // Timer2
    // The layer, film and absorption defaults of the edition.
    void (*LoadDefaultValues)(TInputData&) = nullptr;
};

// A sun absorption factor as the edition holds it: the classic edition keeps it in a 32-bit real
// (a value beyond that range holds as 0).
double SunAbsorptionAsHeld(const EditionRules& rules, double factor);
