// Any bytes as an EPW weather file, then any year of values within the reader's ranges through
// the conversion: no crash, no read out of bounds, and a climate file of 8761 hourly records of
// finite values that the program's own loader reads back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "Conversion.h"
#include "Epw.h"
#include "QuietPrompts.h"
#include "Require.h"
#include "core/climate/ClimateFile.h"

namespace {

constexpr int DaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A year as the reader would hand it over, its values taken from the fuzzer's bytes.
EpwData SyntheticYear(FuzzedDataProvider& in, const EpwLocation& location) {
    EpwData epw;
    epw.Location = location;
    epw.Hours.reserve(EpwHoursPerYear);
    int line = 9;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysInMonth[month - 1]; ++day)
            for (int hour = 1; hour <= 24; ++hour) {
                EpwHour h;
                h.Line = line++;
                h.Year = 2001;
                h.Month = month;
                h.Day = day;
                h.Hour = hour;
                h.DryBulb = in.ConsumeFloatingPointInRange(-70.0, 70.0);
                h.HasDewPoint = in.ConsumeBool();
                h.DewPoint = h.HasDewPoint ? in.ConsumeFloatingPointInRange(-70.0, 70.0) : 0;
                h.RelativeHumidity =
                    h.HasDewPoint && in.ConsumeBool() ? -1 : in.ConsumeFloatingPointInRange(0.0, 110.0);
                h.Pressure = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(31000.0, 120000.0) : 0;
                h.DirectNormal = in.ConsumeFloatingPointInRange(0.0, 9998.0);
                h.DiffuseHorizontal = in.ConsumeFloatingPointInRange(0.0, 9998.0);
                h.Albedo = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(0.0, 1.0) : -1;
                epw.Hours.push_back(h);
            }
    return epw;
}

ConversionOptions Options(FuzzedDataProvider& in) {
    ConversionOptions o;
    o.Azimuth = in.ConsumeFloatingPointInRange(0.0, 360.0);
    o.Tilt = in.ConsumeFloatingPointInRange(0.0, 180.0);
    o.Indoor.Model = in.PickValueInArray(
        {IndoorModel::EN15026Normal, IndoorModel::EN15026High, IndoorModel::ISO13788, IndoorModel::Fixed});
    o.Indoor.HumidityClass = in.ConsumeIntegralInRange(1, 5);
    o.Indoor.Temperature = in.ConsumeFloatingPointInRange(-50.0, 50.0);
    o.Indoor.RelativeHumidity = in.ConsumeFloatingPointInRange(0.0, 100.0);
    o.Pressure.Model =
        in.PickValueInArray({PressureModel::None, PressureModel::Constant, PressureModel::Stack});
    o.Pressure.Value = in.ConsumeFloatingPointInRange(-100.0, 100.0);
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string text = in.ConsumeRandomLengthString(size);
    EpwData read;
    std::string error;
    const bool ok = ReadEpw(text, read, error);
    Require(ok == error.empty());
    Require(!ok || read.Hours.size() == EpwHoursPerYear);

    // A year takes as long to convert as thousands of parses: one input in 64 goes on to a
    // synthetic year, so the reader keeps most of the executions (an input that has run out of
    // bytes reads 0 here and stays with the reader).
    if (!ok && in.ConsumeIntegralInRange(0, 63) != 63) return 0;

    EpwLocation location = read.Location;
    if (!ok) {
        location.Latitude = in.ConsumeFloatingPointInRange(-90.0, 90.0);
        location.Longitude = in.ConsumeFloatingPointInRange(-180.0, 180.0);
        location.TimeZone = in.ConsumeFloatingPointInRange(-12.0, 14.0);
        location.Elevation = in.ConsumeFloatingPointInRange(-1000.0, 9999.9);
    }
    const ConversionOptions options = Options(in);
    const EpwData year = ok ? read : SyntheticYear(in, location);
    const std::vector<ClimateRecord> records = ConvertEpw(year, options);
    Require(records.size() == EpwHoursPerYear + 1);
    for (const ClimateRecord& r : records)
        for (const double v : {r.Time, r.Tout, r.Tin, r.Iout, r.Iin, r.vout, r.vin, r.dP})
            Require(std::isfinite(v));

    const std::string file = ClimateFileText(records, ClimateTitle(year, "fuzz.epw", options));
    TClimateData climate;
    QuietPrompts prompts;
    Require(ReadClimateText(file, climate, prompts) == ClimateReadResult::Read);
    Require(climate.Count == EpwHoursPerYear + 1);
    for (int k = 1; k <= climate.Count; ++k)
        Require(climate.Time[static_cast<std::size_t>(k)] == float((k - 1) * 3600));
    return 0;
}
