#pragma once
// Where a small result window goes so that it hides nothing of a larger one.
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window of `size` beside `beside`: on its right, else on its left,
// level with its top; when neither side has room, in the top corner of the screen on the side
// where `beside` leaves more room. Always within `screen`.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& screen);
