#pragma once
// Where a result window goes so that it hides nothing the user needs: beside a larger window,
// or clear of the main window's menu bar.
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window of `size` beside `beside`: on its right, else on its left,
// level with its top; when neither side has room, in the top corner of the screen on the side
// where `beside` leaves more room. Always within `screen`.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& screen);

// The frame of a window of `size` opened below `menuBar` (screen coordinates): centred across
// the screen, its top just below the bar, and no taller than the screen leaves there. The bar
// stays free whatever the window's stay-on-top setting.
QRect PlaceBelowMenuBar(const QRect& menuBar, const QSize& size, const QRect& screen);

class QWidget;
// The first time `window` is shown, it opens below the menu bar of the main window it belongs
// to (its parent's window); later showings keep where the user left it.
void OpenBelowMainMenu(QWidget* window);
