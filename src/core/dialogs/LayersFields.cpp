#include "core/dialogs/LayersFields.h"

#include <cmath>

#include "core/model/InputData.h"

NumericFieldRule NumLayersRule() {
    return MakeFieldRule("iiiiii", 1, MaxLayers);
}

std::string MaxLayerCaption() {
    return "(Max " + std::to_string(MaxLayers) + ")";
}

double LoadLayersField(const TInputData& in) {
    return in.NumLayers;
}

void StoreLayersField(double numLayers, TInputData& in) {
    in.NumLayers = static_cast<std::int32_t>(std::lround(numLayers));
}
