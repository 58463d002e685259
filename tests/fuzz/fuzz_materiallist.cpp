// Any bytes as the material list: no crash, no read out of bounds, at most 1001 lines of at
// most 1024 characters, and every line that yields its six numbers gives finite values that a
// layer takes without leaving the range of its fields.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Require.h"
#include "core/dialogs/LayerTable.h"
#include "core/dialogs/MaterialList.h"
#include "core/model/InputData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = ReadMaterialListText(bytes);
    Require(lines.size() <= MaterialListMaxLines);
    for (const std::string& line : lines) {
        Require(line.size() <= MaterialLineLength);
        Require(line.find_first_of("\r\n") == std::string::npos);
        Require(MaterialNameFromLine(line).size() <= MaterialNameLength);

        std::array<float, 6> values{};
        if (!ReadMaterialValues(line, values)) continue;
        for (const float v : values)
            Require(std::isfinite(v));
        TLayer layer{};
        ApplyMaterialValues(layer, values);
        for (const double v : {layer.Dv, layer.Phi, layer.W1, layer.W2, layer.Lambda, layer.Capacity})
            Require(std::isfinite(v));

        // Taking the numbers one by one agrees with taking all six.
        std::string text = line;
        std::array<float, 6> again{};
        for (int i = 5; i >= 0; --i)
            Require(TakeLastNumber(text, again[static_cast<std::size_t>(i)]));
        for (std::size_t i = 0; i < 6; ++i)
            Require(again[i] == values[i] || (std::isnan(again[i]) && std::isnan(values[i])));
    }
    return 0;
}
