#include "CaseParameters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "core/dialogs/LayerTable.h"
#include "core/dialogs/MaterialList.h"
#include "core/text/NumberText.h"

namespace {

using RealField = double TInputData::*;
using LayerReal = double TLayer::*;

constexpr std::array<std::pair<std::string_view, RealField>, 15> RealFields{{
    {"Starttime", &TInputData::Starttime},
    {"Stoptime", &TInputData::Stoptime},
    {"Startprinttime", &TInputData::Startprinttime},
    {"Printinterval", &TInputData::Printinterval},
    {"FilmThicknessOut", &TInputData::FilmThicknessOut},
    {"FilmThicknessIn", &TInputData::FilmThicknessIn},
    {"FilmLambdaOut", &TInputData::FilmLambdaOut},
    {"FilmLambdaIn", &TInputData::FilmLambdaIn},
    {"FilmDvOut", &TInputData::FilmDvOut},
    {"FilmDvIn", &TInputData::FilmDvIn},
    {"ReferenceTemperature", &TInputData::ReferenceTemperature},
    {"SunAbsorptionOut", &TInputData::SunAbsorptionOut},
    {"SunAbsorptionIn", &TInputData::SunAbsorptionIn},
    {"AirFlowResistance", &TInputData::AirFlowResistance},
    {"MoistureSupply", &TInputData::MoistureSupply},
}};

constexpr std::array<std::pair<std::string_view, LayerReal>, 9> LayerReals{{
    {"Length", &TLayer::Length},
    {"Lambda", &TLayer::Lambda},
    {"Capacity", &TLayer::Capacity},
    {"Tstart", &TLayer::Tstart},
    {"Dv", &TLayer::Dv},
    {"Phi", &TLayer::Phi},
    {"W1", &TLayer::W1},
    {"W2", &TLayer::W2},
    {"Wstart", &TLayer::Wstart},
}};

// The units of the columns, as the data file holds them.
constexpr std::pair<std::string_view, std::string_view> Units[] = {
    {"Starttime", "s"},
    {"Stoptime", "s"},
    {"Startprinttime", "s"},
    {"Printinterval", "s"},
    {"FilmThicknessOut", "m"},
    {"FilmThicknessIn", "m"},
    {"FilmLambdaOut", "W/(m K)"},
    {"FilmLambdaIn", "W/(m K)"},
    {"FilmDvOut", "m2/s"},
    {"FilmDvIn", "m2/s"},
    {"ReferenceTemperature", "C"},
    {"SunAbsorptionOut", "-"},
    {"SunAbsorptionIn", "-"},
    {"AirFlowResistance", "Pa/(m3/(m2 s))"},
    {"MoistureSupply", "kg/m3"},
    {"UseAnnualCyclicClimate", "0 or 1"},
    {"UseFixedMoistureSupply", "0 or 1"},
    {"Length", "m"},
    {"Lambda", "W/(m K)"},
    {"Capacity", "J/(m3 K)"},
    {"Tstart", "C"},
    {"Dv", "m2/s"},
    {"Phi", "%"},
    {"W1", "kg/m3"},
    {"W2", "kg/m3"},
    {"Wstart", "kg/m3"},
};

// The shortest text that reads back to the same double.
std::string Shortest(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::optional<std::string> ReadReal(std::string_view value, double& out) {
    const auto v = ParseReal(Trimmed(value));
    if (!v) return "not a finite number: " + std::string(value);
    out = *v;
    return std::nullopt;
}

std::optional<std::string> ReadInteger(std::string_view value, std::int32_t& out, int low, int high) {
    const auto v = ParseInteger(Trimmed(value));
    if (!v) return "not a whole number: " + std::string(value);
    if (*v < low || *v > high)
        return "must lie within " + std::to_string(low) + " to " + std::to_string(high) + ": " +
               std::string(value);
    out = *v;
    return std::nullopt;
}

std::optional<std::string> ReadFlag(std::string_view value, bool& out) {
    const std::string_view v = Trimmed(value);
    if (v != "0" && v != "1") return "must be 0 or 1: " + std::string(value);
    out = v == "1";
    return std::nullopt;
}

// A layer column: its layer number 1..20 and its field name, or nothing.
struct LayerColumn {
    int Layer;
    std::string_view Field;
};
std::optional<LayerColumn> SplitLayerColumn(std::string_view column) {
    if (column.substr(0, 5) != "layer") return std::nullopt;
    const auto dot = column.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    int layer = 0;
    const char* first = column.data() + 5;
    const char* last = column.data() + dot;
    const auto [end, ec] = std::from_chars(first, last, layer);
    if (ec != std::errc() || end != last || first == last || *first == '0' || layer < 1 || layer > MaxLayers)
        return std::nullopt;
    return LayerColumn{layer, column.substr(dot + 1)};
}

bool IsLayerField(std::string_view field) {
    if (field == "Cells" || field == "MaterialName" || field == "Material") return true;
    for (const auto& [name, member] : LayerReals)
        if (name == field) return true;
    return false;
}

bool IsPlainText(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) return false;
    return true;
}

// A material of the list by its name: the layer's name and its six properties, as the layer
// table sets them.
std::optional<std::string> ApplyMaterial(TLayer& layer, const EditionRules& rules, std::string_view value,
                                         const MaterialLines* materials) {
    if (!rules.WritesMaterialNames)
        return std::string("the classic edition's data files hold no material names");
    if (!materials) return std::string("no material list: ") + MaterialListFileName + " was not found";
    const std::string_view name = Trimmed(value);
    const auto item = FindMaterial(*materials, name);
    if (!item) return "no material " + std::string(name) + " in the material list";
    if (!SetLayerMaterial(layer, (*materials)[*item], int(*item)))
        return "the material list's line of " + std::string(name) + " lacks its six values";
    return std::nullopt;
}

std::optional<std::string> ApplyLayer(TLayer& layer, const EditionRules& rules, std::string_view field,
                                      std::string_view value, const MaterialLines* materials) {
    if (field == "Cells") return ReadInteger(value, layer.Cells, 0, MaxCells);
    if (field == "Material") return ApplyMaterial(layer, rules, value, materials);
    if (field == "MaterialName") {
        if (!rules.WritesMaterialNames)
            return std::string("the classic edition's data files hold no material names");
        const std::string_view name = Trimmed(value);
        if (name.empty() || name.size() > MaterialNameLength || !IsPlainText(name))
            return "a material name has 1 to 50 characters without control characters: " + std::string(value);
        layer.MaterialName.Text = std::string(name);
        layer.MaterialName.MaterialIndex = -1;
        return std::nullopt;
    }
    for (const auto& [name, member] : LayerReals)
        if (name == field) return ReadReal(value, layer.*member);
    return "unknown field " + std::string(field);
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Edits between two names, letter case aside: insertions, deletions, changes and swaps of two
// neighbours (the common slips of typing).
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The known columns a mistyped one may have meant: the fields of the data set and the layer
// fields of the layer its digits name (layer 1 without digits).
std::vector<std::string> KnownColumnsNear(std::string_view column) {
    std::vector<std::string> known = {"ClimateFileName", "NumLayers", "UseAnnualCyclicClimate",
                                      "UseFixedMoistureSupply"};
    for (const auto& [name, member] : RealFields)
        known.emplace_back(name);
    const auto digits = column.find_first_of("0123456789");
    int layer = 1;
    if (digits != std::string_view::npos) {
        std::from_chars(column.data() + digits, column.data() + column.size(), layer);
        layer = std::clamp(layer, 1, MaxLayers);
    }
    const std::string prefix = "layer" + std::to_string(layer) + ".";
    for (const char* field : {"Cells", "MaterialName", "Material"})
        known.push_back(prefix + field);
    for (const auto& [name, member] : LayerReals)
        known.push_back(prefix + std::string(name));
    return known;
}

} // namespace

std::optional<std::string> NearestParameterColumn(std::string_view column) {
    std::optional<std::string> nearest;
    std::size_t best = 3; // more edits than two is another word
    for (const std::string& known : KnownColumnsNear(column)) {
        const std::size_t d = EditDistance(column, known);
        if (d < best && 3 * d <= known.size()) {
            best = d;
            nearest = known;
        }
    }
    return nearest;
}

bool IsParameterColumn(std::string_view column) {
    if (column == "ClimateFileName" || column == "NumLayers" || column == "UseAnnualCyclicClimate" ||
        column == "UseFixedMoistureSupply")
        return true;
    for (const auto& [name, member] : RealFields)
        if (name == column) return true;
    const auto layer = SplitLayerColumn(column);
    return layer && IsLayerField(layer->Field);
}

std::optional<std::string> ApplyParameter(TInputData& in, const EditionRules& rules, std::string_view column,
                                          std::string_view value, const MaterialLines* materials) {
    if (!IsParameterColumn(column)) {
        const auto nearest = NearestParameterColumn(column);
        return "unknown field " + std::string(column) + (nearest ? "; did you mean " + *nearest + "?" : "");
    }
    TInputData changed = in;
    std::optional<std::string> problem;
    if (column == "ClimateFileName") {
        // A bare file name in the climate folder: a case never reads climate from elsewhere.
        const std::string_view name = Trimmed(value);
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of("/\\:") != std::string_view::npos || !IsPlainText(name))
            problem = "a climate file name without folder: " + std::string(value);
        else
            changed.ClimateFileName = std::string(name);
    } else if (column == "NumLayers") {
        problem = ReadInteger(value, changed.NumLayers, 1, MaxLayers);
    } else if (column == "UseAnnualCyclicClimate") {
        problem = ReadFlag(value, changed.UseAnnualCyclicClimate);
    } else if (column == "UseFixedMoistureSupply") {
        problem = ReadFlag(value, changed.UseFixedMoistureSupply);
    } else if (const auto layer = SplitLayerColumn(column)) {
        problem = ApplyLayer(changed.Layer[std::size_t(layer->Layer)], rules, layer->Field, value, materials);
    } else {
        for (const auto& [name, member] : RealFields)
            if (name == column) problem = ReadReal(value, changed.*member);
    }
    if (!problem) in = std::move(changed);
    return problem;
}

std::optional<std::string> LayerBeyondCount(const TInputData& in, std::string_view column) {
    const auto layer = SplitLayerColumn(column);
    if (!layer || layer->Layer <= in.NumLayers) return std::nullopt;
    return "layer " + std::to_string(layer->Layer) + " is not in use (NumLayers is " +
           std::to_string(in.NumLayers) + ")";
}

std::optional<std::string> MaterialNameDiffers(const TInputData& in, std::string_view column,
                                               const MaterialLines* materials) {
    const auto layer = SplitLayerColumn(column);
    if (!layer || layer->Field != "MaterialName" || !materials || layer->Layer > in.NumLayers)
        return std::nullopt;
    const TLayer& held = in.Layer[std::size_t(layer->Layer)];
    const auto item = FindMaterial(*materials, Trimmed(held.MaterialName.Text));
    TLayer listed = held;
    if (!item || !SetLayerMaterial(listed, (*materials)[*item], int(*item))) return std::nullopt;
    std::string differ;
    for (const auto& [name, member] : LayerReals)
        if (listed.*member != held.*member) differ += (differ.empty() ? "" : ", ") + std::string(name);
    if (differ.empty()) return std::nullopt;
    return std::string(column) + " names the list's material " + held.MaterialName.Text +
           ", whose properties differ (" + differ + "); layer" + std::to_string(layer->Layer) +
           ".Material sets them from the list.";
}

std::string_view ParameterUnit(std::string_view column) {
    const auto layer = SplitLayerColumn(column);
    const std::string_view field = layer ? layer->Field : column;
    for (const auto& [name, unit] : Units)
        if (name == field) return unit;
    return {};
}

std::vector<std::pair<std::string, std::string>> ParameterValues(const TInputData& in) {
    std::vector<std::pair<std::string, std::string>> values = {{"ClimateFileName", in.ClimateFileName}};
    for (const auto& [name, member] : RealFields)
        values.emplace_back(name, Shortest(in.*member));
    values.emplace_back("UseAnnualCyclicClimate", in.UseAnnualCyclicClimate ? "1" : "0");
    values.emplace_back("UseFixedMoistureSupply", in.UseFixedMoistureSupply ? "1" : "0");
    values.emplace_back("NumLayers", std::to_string(in.NumLayers));
    for (int j = 1; j <= std::clamp<int>(in.NumLayers, 0, MaxLayers); ++j) {
        const TLayer& l = in.Layer[std::size_t(j)];
        const std::string prefix = "layer" + std::to_string(j) + ".";
        values.emplace_back(prefix + "MaterialName", l.MaterialName.Text);
        values.emplace_back(prefix + "Cells", std::to_string(l.Cells));
        for (const auto& [name, member] : LayerReals)
            values.emplace_back(prefix + std::string(name), Shortest(l.*member));
    }
    return values;
}
