#include "gui/results/WindowPlacement.h"

#include <algorithm>

namespace {
constexpr int Gap = 4; // [px] between the two windows
}

QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& screen) {
    const int roomRight = screen.right() - beside.right();
    const int roomLeft = beside.left() - screen.left();
    int x;
    int y = beside.top();
    if (roomRight >= size.width() + Gap) {
        x = beside.right() + 1 + Gap;
    } else if (roomLeft >= size.width() + Gap) {
        x = beside.left() - Gap - size.width();
    } else {
        x = roomRight >= roomLeft ? screen.right() + 1 - size.width() : screen.left();
        y = screen.top();
    }
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    y = std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}
