#pragma once
// A climate file at a glance: its records, time span and gaps, and monthly means.
#include <string>

#include "core/climate/ClimateData.h"

// The summary table of records 1..Count of `climate`, headed by `title` (line 1 of the file).
// Months follow the 365-day year of the time column; each record holds until the next one.
std::string ClimateSummaryText(const TClimateData& climate, const std::string& title);
