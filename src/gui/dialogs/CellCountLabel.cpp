#include "gui/dialogs/CellCountLabel.h"

#include <QLabel>
#include <QPalette>

#include "core/dialogs/LayerTable.h"

std::int64_t ShowCellCount(QLabel* label, const TInputData& in) {
    const std::int64_t n = CellCount(in);
    const CellCountLabel caption = CellCountCaption(n);
    label->setText(QString::fromStdString(caption.Text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window,
                     caption.OverLimit ? QColor(Qt::yellow) : palette.color(QPalette::Button));
    label->setPalette(palette);
    return n;
}
