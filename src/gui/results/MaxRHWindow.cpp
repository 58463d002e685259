#include "gui/results/MaxRHWindow.h"

#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "core/engine/MaxRHMonitor.h"
#include "gui/results/WindowPlacement.h"
#include "gui/widgets/DialogLook.h"

namespace {
// The widest texts the labels take: a time of years and a position with seven digits.
const char* const WidestTime = "t=9999 days  (239999 h)";
const char* const WidestPosition = "x=0.1234567 m (layer 20)";
} // namespace

MaxRHWindow::MaxRHWindow(const MaxRHRecord& record, QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_record(record) {
    setObjectName(QStringLiteral("WarningForm"));
    setWindowTitle(QStringLiteral("Max RH in layers"));
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating); // a new maximum must not take the focus from Stop

    auto make = [this](const char* name, const char* caption) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(QString::fromUtf8(name));
        label->setStyleSheet(QStringLiteral("color: black"));
        return label;
    };
    MaxRHStr = make("MaxRHStr", "Max RH");
    atTime = make("atTime", "t=");
    atX = make("atX", "x=");
    stopLine = make("StopLine", "");
    stopLine->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(MaxRHStr);
    layout->addWidget(atTime);
    layout->addWidget(atX);
    layout->addWidget(stopLine);
    fitSize();
}

void MaxRHWindow::fitSize() {
    const int caption = CaptionFitWidth(this);
    const QFontMetrics labels(MaxRHStr->font());
    const QMargins m = layout()->contentsMargins();
    int widest = std::max(labels.horizontalAdvance(QString::fromUtf8(WidestTime)),
                          labels.horizontalAdvance(QString::fromUtf8(WidestPosition)));
    if (!stopLine->isHidden()) widest = std::max(widest, stopLine->sizeHint().width());
    const int lines = widest + m.left() + m.right();
    setFixedSize(QSize(std::max(caption, lines), layout()->sizeHint().height()).expandedTo(QSize(168, 62)));
}

void MaxRHWindow::UpdateMaxRHWindow() {
    const MaxRHLabelTexts t = MaxRHTexts(m_record);
    MaxRHStr->setText(QString::fromStdString(t.MaxRHStr));
    atTime->setText(QString::fromStdString(t.atTime));
    atX->setText(QString::fromStdString(t.atX));
}

void MaxRHWindow::showStopLine(const QString& text) {
    stopLine->setText(text);
    stopLine->show();
    fitSize();
    if (isVisible())
        placeBesideChart();
    else
        show();
}

void MaxRHWindow::clearStopLine() {
    if (stopLine->isHidden()) return;
    stopLine->hide();
    stopLine->clear();
    fitSize();
}

void MaxRHWindow::placeBesideChart() {
    if (!m_chart) return;
    if (const QScreen* screen = m_chart->screen())
        move(PlaceBeside(m_chart->frameGeometry(), frameGeometry().size(), screen->availableGeometry()));
}

void MaxRHWindow::showEvent(QShowEvent* event) {
    UpdateMaxRHWindow();
    if (!event->spontaneous()) placeBesideChart();
    QDialog::showEvent(event);
}
