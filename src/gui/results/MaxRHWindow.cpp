#include "gui/results/MaxRHWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/engine/MaxRHMonitor.h"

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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(MaxRHStr);
    layout->addWidget(atTime);
    layout->addWidget(atX);
    setFixedSize(sizeHint().expandedTo(QSize(168, 62)));
}

void MaxRHWindow::UpdateMaxRHWindow() {
    const MaxRHLabelTexts t = MaxRHTexts(m_record);
    MaxRHStr->setText(QString::fromStdString(t.MaxRHStr));
    atTime->setText(QString::fromStdString(t.atTime));
    atX->setText(QString::fromStdString(t.atX));
}

void MaxRHWindow::showEvent(QShowEvent* event) {
    UpdateMaxRHWindow();
    QDialog::showEvent(event);
}
