#include "gui/widgets/DialogLook.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace {
constexpr int DesignPointSize = 8;
constexpr int TitleBarPointSize = 11;            // at least: many desktops caption windows larger than text
constexpr int TitleBarButtonRoom = 5;            // icon and buttons, in lines of the title-bar font
constexpr int TightMargin = 6, TightSpacing = 4; // [px] where the style's own do not fit
} // namespace

void UseDesignFont(QWidget* window) {
    QFont font = window->font();
    font.setPointSize(DesignPointSize);
    window->setFont(font);
}

int CaptionFitWidth(const QWidget* window) {
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    title.setPointSizeF(std::max(title.pointSizeF(), double(TitleBarPointSize)));
    const QFontMetrics fm(title);
    return fm.horizontalAdvance(window->windowTitle()) + TitleBarButtonRoom * fm.height();
}

void FixClientSize(QWidget* window, QSize designSize) {
    window->ensurePolished(); // measured in the style and font it is shown with
    QLayout* layout = window->layout();
    const QSize content = window->minimumSizeHint();
    if (layout && (content.width() > designSize.width() || content.height() > designSize.height())) {
        // The style's roomy margins are the first to give way to the design size.
        layout->setContentsMargins(TightMargin, TightMargin, TightMargin, TightMargin);
        layout->setSpacing(TightSpacing);
        for (QLayout* inner : window->findChildren<QLayout*>()) {
            inner->setSpacing(TightSpacing);
            if (qobject_cast<QGroupBox*>(inner->parentWidget()))
                inner->setContentsMargins(TightMargin, TightSpacing / 2, TightMargin, TightSpacing / 2);
        }
    }
    const QSize needed = window->minimumSizeHint().expandedTo(QSize(CaptionFitWidth(window), 0));
    window->setFixedSize(designSize.expandedTo(needed));
}
