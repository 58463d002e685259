#pragma once
// The look the dialogs were laid out for: the system UI font at 8 points, and a fixed client
// size that is the design size, grown only where the content or the caption needs more room.
#include <QSize>

class QWidget;

void UseDesignFont(QWidget* window);

// The width a window needs for its caption to show whole in a title bar: the caption in a bold
// title-bar font (at least 11 points, as common desktops use) and room for the window icon and
// the title-bar buttons.
int CaptionFitWidth(const QWidget* window);

// Fixes the client size of a window with a fixed dialog border: the design size, or what the
// content needs at the least (its minimum size) and what the caption needs, where that is more.
void FixClientSize(QWidget* window, QSize designSize);
