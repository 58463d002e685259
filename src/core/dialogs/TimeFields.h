#pragma once
// The simulation and print time dialog: the four times are held in seconds and shown in days,
// hours or seconds, each unit with its own picture mask.
#include <string>

#include "core/dialogs/PictureMask.h"

struct TInputData;

enum class TimeUnit { Days = 0, Hours = 1, Seconds = 2 }; // the items of "Show time in"

double TimeFactor(TimeUnit unit);       // [s] per shown unit: 86400, 3600, 1
const char* TimePicture(TimeUnit unit); // "####.#######", "######.######", "#########"

// The rules of the four fields in the unit: start times from 0, stop time and interval from 1e-6.
NumericFieldRule StartTimeRule(TimeUnit unit);
NumericFieldRule StopTimeRule(TimeUnit unit);

struct TimeFields {
    double Start = 0, Stop = 0, StartPrint = 0, Interval = 0; // in the shown unit
};

// The times divided by the unit's factor, rounded to its mask.
TimeFields LoadTimeFields(const TInputData& in, TimeUnit unit);

// The shown times multiplied by the unit's factor.
void StoreTimeFields(const TimeFields& f, TimeUnit unit, TInputData& in);

// "Start time must be smaller than stop time." unless the stop time is greater; else empty.
std::string TimeCloseMessage(const TimeFields& f);
