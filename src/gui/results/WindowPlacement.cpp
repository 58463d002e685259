#include "gui/results/WindowPlacement.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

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

QRect PlaceBelowMenuBar(const QRect& menuBar, const QSize& size, const QRect& screen) {
    const int top = std::clamp(menuBar.bottom() + 1 + Gap, screen.top(), screen.bottom());
    const int height = std::min(size.height(), screen.bottom() + 1 - top);
    const int width = std::min(size.width(), screen.width());
    const int left = screen.left() + (screen.width() - width) / 2;
    return {left, top, width, height};
}

namespace {

// Places its window when it is first shown (before it reaches the screen), then goes.
class FirstShowPlacement : public QObject {
public:
    explicit FirstShowPlacement(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* window = static_cast<QWidget*>(watched);
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        const auto* main = qobject_cast<const QMainWindow*>(owner);
        const QScreen* screen = owner ? owner->screen() : window->screen();
        if (main && main->menuBar() && screen) {
            const QMenuBar* bar = main->menuBar();
            const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
            // The title bar and frame around the client area, as far as they are known.
            const QSize frame = window->frameGeometry().size() - window->geometry().size();
            const QRect placed =
                PlaceBelowMenuBar(barOnScreen, window->size() + frame, screen->availableGeometry());
            window->resize(placed.size() - frame);
            window->move(placed.topLeft());
        }
        window->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void OpenBelowMainMenu(QWidget* window) {
    new FirstShowPlacement(window);
}
