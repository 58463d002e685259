#pragma once
// Sweep parameters: a field of the data set by its data-file name ("Stoptime",
// "AirFlowResistance") or a layer's field as "layer<N>.<Field>" ("layer2.Length",
// "layer3.Dv", "layer1.MaterialName"), set from the text of a table cell.
#include <optional>
#include <string>
#include <string_view>

#include "core/model/InputData.h"
#include "core/session/EditionRules.h"

// Whether `column` names a field a sweep may set.
bool IsParameterColumn(std::string_view column);

// Sets the field `column` of `in` to `value`. The problem in words when the column names no
// such field or the value does not fit it ("not a finite number: abc"); `in` is then unchanged.
std::optional<std::string> ApplyParameter(TInputData& in, const EditionRules& rules, std::string_view column,
                                          std::string_view value);

// Whether a layer field's layer lies beyond the layers in use; checked after every column
// of a case has been applied, since NumLayers may be one of them.
std::optional<std::string> LayerBeyondCount(const TInputData& in, std::string_view column);
