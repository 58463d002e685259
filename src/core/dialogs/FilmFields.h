#pragma once
// The surface-film dialog shows resistances; the model keeps each film as a thin layer of fixed
// thickness with an equivalent conductivity and diffusivity, so the dialog converts through the
// film thickness when it opens and closes.
#include "core/dialogs/PictureMask.h"

struct TInputData;

// What the surface-film dialog shows, in its own units, rounded to the field masks.
struct FilmFields {
    double ThermalOut = 0, ThermalIn = 0;       // [m2 K/W], "##.##"
    double VapourOut = 0, VapourIn = 0;         // [s/m], "##########"
    double AbsorptionOut = 0, AbsorptionIn = 0; // [-], "#.##"
};

NumericFieldRule FilmThermalRule();    // "##.##", 0 upwards
NumericFieldRule FilmVapourRule();     // "##########", 0 upwards
NumericFieldRule FilmAbsorptionRule(); // "#.##", 0 to 1

// A conductivity above 1000 W/(m K) or a diffusivity above 100 m2/s stands for a film without
// resistance and shows as 0.
FilmFields LoadFilmFields(const TInputData& in);

// A resistance of 0 is stored as the stand-ins 1000 W/(m K) and 100 m2/s; the thicknesses stay.
void StoreFilmFields(const FilmFields& f, TInputData& in);
