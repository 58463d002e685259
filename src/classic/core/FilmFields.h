#pragma once
// The classic surface-film dialog edits each film's equivalent layer directly: thickness,
// conductivity and diffusivity (shown x 1E6), and the sun absorption factors, which the classic
// edition holds in 32-bit reals. No resistances, no stand-in values.
#include "core/dialogs/PictureMask.h"

struct TInputData;

namespace classic {

struct FilmFields {
    double ThicknessOut = 0, ThicknessIn = 0;   // [m], "#.######"
    double LambdaOut = 0, LambdaIn = 0;         // [W/(m K)], "#.######"
    double DvOut = 0, DvIn = 0;                 // [m2/s x 1E6], "#####.##"
    double AbsorptionOut = 0, AbsorptionIn = 0; // [-], "#.#####"
};

NumericFieldRule FilmThicknessRule();  // "#.######", 1e-5 upwards
NumericFieldRule FilmLambdaRule();     // "#.######", 1e-5 upwards
NumericFieldRule FilmDvRule();         // "#####.##", 0.01 upwards
NumericFieldRule FilmAbsorptionRule(); // "#.#####", 1e-5 to 1

FilmFields LoadFilmFields(const TInputData& in);
void StoreFilmFields(const FilmFields& f, TInputData& in);

} // namespace classic
