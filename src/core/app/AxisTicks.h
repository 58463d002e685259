#pragma once
// Round tick steps for chart axes: 1, 2, 2.5 or 5 times a power of ten, so labels read
// 0, 10, 20 rather than -4.6, 20.5, 45.6.

// The round step that divides `span` into at most `maxSteps` steps (at least about half as
// many). With `wholeSteps` (days, months) the step is a whole number: 2.5 is passed over and
// no step is below 1.
double RoundTickStep(double span, int maxSteps = 9, bool wholeSteps = false);

// The decimals the labels of a step need (0.0025 needs 4).
int TickDecimals(double step);

// The round step for an axis from lo to hi whose labels must not run together: at most
// `maxSteps` steps, and only as many as fit across `room` when a label of n characters takes
// n × `charWidth` and labels stay two characters apart.
double ReadableTickStep(double lo, double hi, double room, double charWidth, int maxSteps = 9);
