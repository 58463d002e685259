#include "core/dialogs/TimeFields.h"

#include "core/model/InputData.h"

namespace {
constexpr double SmallestTime = 1e-6; // in the shown unit
} // namespace

double TimeFactor(TimeUnit unit) {
    switch (unit) {
    case TimeUnit::Days:
        return 86400;
    case TimeUnit::Hours:
        return 3600;
    case TimeUnit::Seconds:
        break;
    }
    return 1;
}

const char* TimePicture(TimeUnit unit) {
    switch (unit) {
    case TimeUnit::Days:
        return "####.#######";
    case TimeUnit::Hours:
        return "######.######";
    case TimeUnit::Seconds:
        break;
    }
    return "#########";
}

NumericFieldRule StartTimeRule(TimeUnit unit) {
    return MakeFieldRule(TimePicture(unit), 0);
}
NumericFieldRule StopTimeRule(TimeUnit unit) {
    return MakeFieldRule(TimePicture(unit), SmallestTime);
}

TimeFields LoadTimeFields(const TInputData& in, TimeUnit unit) {
    const PictureMask mask = ParsePictureMask(TimePicture(unit));
    const double f = TimeFactor(unit);
    return {RoundToMask(mask, in.Starttime / f), RoundToMask(mask, in.Stoptime / f),
            RoundToMask(mask, in.Startprinttime / f), RoundToMask(mask, in.Printinterval / f)};
}

void StoreTimeFields(const TimeFields& f, TimeUnit unit, TInputData& in) {
    const double factor = TimeFactor(unit);
    in.Starttime = f.Start * factor;
    in.Stoptime = f.Stop * factor;
    in.Startprinttime = f.StartPrint * factor;
    in.Printinterval = f.Interval * factor;
}

std::string TimeCloseMessage(const TimeFields& f) {
    if (f.Stop > f.Start) return {};
    return "Start time must be smaller than stop time.";
}
