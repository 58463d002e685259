#pragma once
// Sweep parameters: a field of the data set by its data-file name ("Stoptime",
// "AirFlowResistance") or a layer's field as "layer<N>.<Field>" ("layer2.Length",
// "layer3.Dv", "layer1.MaterialName", "layer3.Material"), set from the text of a table cell.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/InputData.h"
#include "core/session/EditionRules.h"

// Whether `column` names a field a sweep may set.
bool IsParameterColumn(std::string_view column);

// The known column a mistyped one most likely meant ("layer3.Lenght": "layer3.Length"), or
// nothing when none is within two edits.
std::optional<std::string> NearestParameterColumn(std::string_view column);

// The lines of the material list a "layer<N>.Material" value names its material from.
using MaterialLines = std::vector<std::string>;

// Sets the field `column` of `in` to `value`. The problem in words when the column names no
// such field or the value does not fit it ("not a finite number: abc"); `in` is then unchanged.
// "layer<N>.Material" sets the layer's name and properties from `materials`, as the layer table
// does.
std::optional<std::string> ApplyParameter(TInputData& in, const EditionRules& rules, std::string_view column,
                                          std::string_view value, const MaterialLines* materials = nullptr);

// The warning for a "layer<N>.MaterialName" column whose name is a material of the list with
// other properties than the layer's: only the name would change.
std::optional<std::string> MaterialNameDiffers(const TInputData& in, std::string_view column,
                                               const MaterialLines* materials);

// Whether a layer field's layer lies beyond the layers in use; checked after every column
// of a case has been applied, since NumLayers may be one of them.
std::optional<std::string> LayerBeyondCount(const TInputData& in, std::string_view column);

// The unit a column's value is given in, as the data file holds it ("m", "m2/s", "0 or 1"); empty
// for a name or a count.
std::string_view ParameterUnit(std::string_view column);

// Every column of the data set with its value as text: the case's fields, then each layer in use
// with its fields together; the values read back to the same numbers.
std::vector<std::pair<std::string, std::string>> ParameterValues(const TInputData& in);
