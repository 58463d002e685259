#pragma once
// The look the dialogs were laid out for: the system UI font at 8 points, and a fixed client
// size that is the design size, grown where the platform's font needs more room.
#include <QSize>

class QWidget;

void UseDesignFont(QWidget* window);

// Fixes the client size of a window with a fixed dialog border.
void FixClientSize(QWidget* window, QSize designSize);
