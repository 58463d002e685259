#include "core/app/ConstructionSketch.h"

#include <algorithm>

#include "core/model/InputData.h"
#include "core/text/NumberText.h"

namespace {

// Lengths may come from any data file: a layer with no positive length counts as none.
double DrawnLength(const TLayer& layer) {
    return layer.Length > 0 ? layer.Length : 0;
}

std::string Days(double seconds) {
    return FormatGeneral(seconds / 86400, 6);
}

} // namespace

ConstructionSketch SketchConstruction(const TInputData& in, double width, double minBand) {
    ConstructionSketch sketch;
    const int n = std::clamp(in.NumLayers, 0, MaxLayers);
    sketch.ClimateLine = "Climate: " + in.ClimateFileName;
    sketch.PeriodLine = "Simulated: " + Days(in.Starttime) + " to " + Days(in.Stoptime) + " days";
    if (n == 0) return sketch;

    std::vector<double> widths(static_cast<std::size_t>(n), 0.0);
    if (minBand * n >= width) {
        std::fill(widths.begin(), widths.end(), width / n);
    } else {
        // Raise the thin layers to the minimum, share the rest by length; raising one may push
        // another below the minimum, so repeat until none is.
        std::vector<bool> atMinimum(static_cast<std::size_t>(n), false);
        for (bool changed = true; changed;) {
            changed = false;
            double free = width, length = 0;
            for (int i = 0; i < n; ++i) {
                if (atMinimum[i])
                    free -= minBand;
                else
                    length += DrawnLength(in.Layer[i + 1]);
            }
            for (int i = 0; i < n; ++i) {
                if (atMinimum[i]) {
                    widths[i] = minBand;
                    continue;
                }
                widths[i] = length > 0 ? free * DrawnLength(in.Layer[i + 1]) / length : minBand;
                if (widths[i] < minBand) {
                    atMinimum[i] = true;
                    changed = true;
                }
            }
        }
    }
    double left = 0;
    for (int i = 0; i < n; ++i) {
        const TLayer& layer = in.Layer[i + 1];
        sketch.Bands.push_back({left, widths[i], layer.MaterialName.Text, FormatGeneral(layer.Length) + " m",
                                LookOfMaterial(layer.MaterialName.Text, layer.Capacity)});
        left += widths[i];
    }
    return sketch;
}
