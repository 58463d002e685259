#pragma once
// Value axes labelled at round steps (1, 2, 2.5 or 5 times a power of ten) over whatever range
// they show, zoomed or not.
class QValueAxis;

// Keeps `axis` on round ticks from now on, at most `maxSteps` steps across its range; with
// `wholeSteps` (days, months) only whole-number steps. Calling it again changes the choice.
void KeepRoundTicks(QValueAxis* axis, int maxSteps, bool wholeSteps = false);
