#include "core/dialogs/FilmFields.h"

#include "core/model/InputData.h"

namespace {

constexpr double NoThermalResistance = 1000; // [W/(m K)] conductivity of a film without resistance
constexpr double NoVapourResistance = 100;   // [m2/s] diffusivity of a film without resistance

double ShownResistance(double thickness, double conductance, double standIn) {
    return conductance > standIn ? 0.0 : thickness / conductance;
}

double StoredConductance(double thickness, double resistance, double standIn) {
    return resistance > 0 ? thickness / resistance : standIn;
}

} // namespace

NumericFieldRule FilmThermalRule() {
    return MakeFieldRule("##.##", 0);
}
NumericFieldRule FilmVapourRule() {
    return MakeFieldRule("##########", 0);
}
NumericFieldRule FilmAbsorptionRule() {
    return MakeFieldRule("#.##", 0, 1);
}

FilmFields LoadFilmFields(const TInputData& in) {
    const PictureMask thermal = FilmThermalRule().Mask;
    const PictureMask vapour = FilmVapourRule().Mask;
    const PictureMask absorption = FilmAbsorptionRule().Mask;
    FilmFields f;
    f.ThermalOut =
        RoundToMask(thermal, ShownResistance(in.FilmThicknessOut, in.FilmLambdaOut, NoThermalResistance));
    f.ThermalIn =
        RoundToMask(thermal, ShownResistance(in.FilmThicknessIn, in.FilmLambdaIn, NoThermalResistance));
    f.VapourOut = RoundToMask(vapour, ShownResistance(in.FilmThicknessOut, in.FilmDvOut, NoVapourResistance));
    f.VapourIn = RoundToMask(vapour, ShownResistance(in.FilmThicknessIn, in.FilmDvIn, NoVapourResistance));
    f.AbsorptionOut = RoundToMask(absorption, in.SunAbsorptionOut);
    f.AbsorptionIn = RoundToMask(absorption, in.SunAbsorptionIn);
    return f;
}

void StoreFilmFields(const FilmFields& f, TInputData& in) {
    in.FilmLambdaOut = StoredConductance(in.FilmThicknessOut, f.ThermalOut, NoThermalResistance);
    in.FilmLambdaIn = StoredConductance(in.FilmThicknessIn, f.ThermalIn, NoThermalResistance);
    in.FilmDvOut = StoredConductance(in.FilmThicknessOut, f.VapourOut, NoVapourResistance);
    in.FilmDvIn = StoredConductance(in.FilmThicknessIn, f.VapourIn, NoVapourResistance);
    in.SunAbsorptionOut = f.AbsorptionOut;
    in.SunAbsorptionIn = f.AbsorptionIn;
}
