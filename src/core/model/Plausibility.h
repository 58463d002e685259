#pragma once
// Values a run takes but a study rarely means: most often a number typed in another unit
// (millimetres for metres, the material list's mm²/s for m²/s). Warnings, not refusals: a
// laboratory wall or a water layer may need them.
#include <string>
#include <vector>

struct TInputData;

constexpr double PlausibleLength = 1;     // [m] thicker layers are rare in a wall
constexpr double PlausibleDv = 3e-5;      // [m2/s] still air's is about 2.7e-5
constexpr double PlausibleLambda = 400;   // [W/(m K)] copper's is about 400
constexpr double PlausibleCapacity = 1e7; // [J/(m3 K)] water's is about 4.2e6

// One warning per doubtful value of the layers in use, layer by layer from the outdoor side,
// naming the layer, the field, the value and the unit it is held in; empty when none.
std::vector<std::string> ImplausibleValues(const TInputData& in);
