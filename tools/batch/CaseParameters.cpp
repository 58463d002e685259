#include "CaseParameters.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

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
    if (field == "Cells" || field == "MaterialName") return true;
    for (const auto& [name, member] : LayerReals)
        if (name == field) return true;
    return false;
}

bool IsPlainText(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) return false;
    return true;
}

std::optional<std::string> ApplyLayer(TLayer& layer, const EditionRules& rules, std::string_view field,
                                      std::string_view value) {
    if (field == "Cells") return ReadInteger(value, layer.Cells, 0, MaxCells);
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

} // namespace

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
                                          std::string_view value) {
    if (!IsParameterColumn(column)) return "unknown field " + std::string(column);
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
        problem = ApplyLayer(changed.Layer[std::size_t(layer->Layer)], rules, layer->Field, value);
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
