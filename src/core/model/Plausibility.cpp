#include "core/model/Plausibility.h"

#include <algorithm>

#include "core/model/InputData.h"
#include "core/text/NumberText.h"

std::vector<std::string> ImplausibleValues(const TInputData& in) {
    std::vector<std::string> warnings;
    const int n = std::clamp<int>(in.NumLayers, 0, MaxLayers);
    for (int j = 1; j <= n; ++j) {
        const TLayer& l = in.Layer[j];
        const auto warn = [&](const char* field, double value, const std::string& why) {
            warnings.push_back("Layer " + std::to_string(j) + ": " + field + " " + FormatGeneral(value, 7) +
                               " " + why);
        };
        if (l.Length > PlausibleLength)
            warn("Length", l.Length, "m is thicker than 1 m; Length is in m, not mm.");
        if (l.Dv > PlausibleDv)
            warn("Dv", l.Dv, "m²/s is above 3e-5 m²/s (still air: about 2.7e-5); Dv is in m²/s, not mm²/s.");
        if (l.Lambda > PlausibleLambda)
            warn("Lambda", l.Lambda, "W/(mK) is above 400 W/(mK); Lambda is in W/(mK).");
        if (l.Capacity > PlausibleCapacity)
            warn("Capacity", l.Capacity,
                 "J/(m³K) is above 1e7 J/(m³K); Capacity is in J/(m³K), not kJ/(m³K).");
        if (l.Wstart > l.W2)
            warn("Wstart", l.Wstart,
                 "kg/m³ is above the layer's W2 of " + FormatGeneral(l.W2, 7) + " kg/m³ at the start.");
    }
    return warnings;
}
