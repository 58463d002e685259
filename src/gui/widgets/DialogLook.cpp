#include "gui/widgets/DialogLook.h"

#include <QFont>
#include <QWidget>

namespace {
constexpr int DesignPointSize = 8;
}

void UseDesignFont(QWidget* window) {
    QFont font = window->font();
    font.setPointSize(DesignPointSize);
    window->setFont(font);
}

void FixClientSize(QWidget* window, QSize designSize) {
    window->setFixedSize(window->sizeHint().expandedTo(designSize));
}
