#include "classic/core/FilmFields.h"

#include "core/model/InputData.h"

namespace classic {

namespace {

constexpr double DvShown = 1000000; // [m2/s x 1E6] per [m2/s]

// An absorption factor as the classic edition holds it.
double AsSingle(double value) {
    return static_cast<double>(static_cast<float>(value));
}

} // namespace

NumericFieldRule FilmThicknessRule() {
    return MakeFieldRule("#.######", 1e-5);
}
NumericFieldRule FilmLambdaRule() {
    return MakeFieldRule("#.######", 1e-5);
}
NumericFieldRule FilmDvRule() {
    return MakeFieldRule("#####.##", 0.01);
}
NumericFieldRule FilmAbsorptionRule() {
    return MakeFieldRule("#.#####", 1e-5, 1);
}

FilmFields LoadFilmFields(const TInputData& in) {
    const PictureMask thickness = FilmThicknessRule().Mask;
    const PictureMask lambda = FilmLambdaRule().Mask;
    const PictureMask dv = FilmDvRule().Mask;
    const PictureMask absorption = FilmAbsorptionRule().Mask;
    FilmFields f;
    f.ThicknessOut = RoundToMask(thickness, in.FilmThicknessOut);
    f.ThicknessIn = RoundToMask(thickness, in.FilmThicknessIn);
    f.LambdaOut = RoundToMask(lambda, in.FilmLambdaOut);
    f.LambdaIn = RoundToMask(lambda, in.FilmLambdaIn);
    f.DvOut = RoundToMask(dv, in.FilmDvOut * DvShown);
    f.DvIn = RoundToMask(dv, in.FilmDvIn * DvShown);
    f.AbsorptionOut = RoundToMask(absorption, AsSingle(in.SunAbsorptionOut));
    f.AbsorptionIn = RoundToMask(absorption, AsSingle(in.SunAbsorptionIn));
    return f;
}

void StoreFilmFields(const FilmFields& f, TInputData& in) {
    in.FilmThicknessOut = f.ThicknessOut;
    in.FilmThicknessIn = f.ThicknessIn;
    in.FilmLambdaOut = f.LambdaOut;
    in.FilmLambdaIn = f.LambdaIn;
    in.FilmDvOut = f.DvOut * 1e-6;
    in.FilmDvIn = f.DvIn * 1e-6;
    in.SunAbsorptionOut = AsSingle(f.AbsorptionOut);
    in.SunAbsorptionIn = AsSingle(f.AbsorptionIn);
}

} // namespace classic
