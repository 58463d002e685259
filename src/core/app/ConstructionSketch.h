#pragma once
// What the main window draws of the current case: the layers to scale from the outdoor side,
// each with its material name and thickness, and under them the climate file and the period
// simulated. Thin layers (films, membranes) get a minimum width so they stay visible.
#include <string>
#include <vector>

#include "core/app/MaterialLook.h"

struct TInputData;

struct SketchBand {
    double Left = 0, Width = 0; // [px] from the left edge of the drawn construction
    std::string Name;           // the material name as stored
    std::string Thickness;      // "0.25 m"
    MaterialLook Look;          // drawn by its material, not by its place
};

struct ConstructionSketch {
    std::vector<SketchBand> Bands; // layers 1..NumLayers, outdoor first
    std::string ClimateLine;       // "Climate: CANADA.CLI"
    std::string PeriodLine;        // "Simulated: 0 to 70 days"
};

// The layers laid out over `width` pixels: proportional to their lengths, none narrower than
// `minBand` (all equal when that leaves no room).
ConstructionSketch SketchConstruction(const TInputData& in, double width, double minBand);
