#pragma once
// The chart windows' background: the blue panel (white at the top to light blue at the bottom)
// or plain white.
#include <QBrush>
#include <QColor>
#include <QLinearGradient>

inline QBrush ChartBackground(bool bluePanel) {
    if (!bluePanel) return QBrush(Qt::white);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(128, 128, 255));
    return QBrush(gradient);
}
