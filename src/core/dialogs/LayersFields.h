#pragma once
// The number-of-layers dialog: one whole number, 1 to the number of layer slots.
#include <string>

#include "core/dialogs/PictureMask.h"

struct TInputData;

// "iiiiii", 1 to 20.
NumericFieldRule NumLayersRule();

// "(Max 20)", the label beside the field.
std::string MaxLayerCaption();

double LoadLayersField(const TInputData& in);

// Sets NumLayers only: every layer slot keeps its values, in use or not.
void StoreLayersField(double numLayers, TInputData& in);
