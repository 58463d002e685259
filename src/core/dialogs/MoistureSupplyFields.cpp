#include "core/dialogs/MoistureSupplyFields.h"

#include "core/model/InputData.h"

namespace {
constexpr double GramsPerKg = 1000;
} // namespace

NumericFieldRule MoistureSupplyRule() {
    return MakeFieldRule("#####.###", 0);
}

MoistureSupplyFields LoadMoistureSupplyFields(const TInputData& in) {
    return {in.UseFixedMoistureSupply,
            RoundToMask(MoistureSupplyRule().Mask, in.MoistureSupply * GramsPerKg)};
}

void StoreMoistureSupplyFields(const MoistureSupplyFields& f, TInputData& in) {
    in.MoistureSupply = f.Supply / GramsPerKg;
    in.UseFixedMoistureSupply = f.Fixed;
}
