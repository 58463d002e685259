#pragma once
// The classic edition's rules and defaults.
#include "core/session/EditionRules.h"

struct TInputData;

// The classic edition: bare-name climate lookup, polynomial saturation curve, 25-line data
// files with "Version 2.00", 32-bit sun absorption factors, no latent heat.
EditionRules OstrumRules();

// The classic layer, film and sun absorption defaults: slots 2..20 with 1 cell, layer 1 as keltra's
// but with a capacity of 16800 J/(m3 K).
void LoadOstrumDefaultValues(TInputData& in);
