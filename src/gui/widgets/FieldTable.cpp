#include "gui/widgets/FieldTable.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/widgets/DialogLook.h"

QPushButton* BuildFieldTable(QDialog& dialog, const FieldTableLayout& layout) {
    dialog.setObjectName(layout.Name);
    dialog.setWindowTitle(layout.Title);
    UseDesignFont(&dialog);

    std::vector<NumericField*> fields; // row by row
    for (const FieldTableRow& row : layout.Rows)
        for (const FieldTableEntry& entry : row.Fields) {
            auto* field = new NumericField(entry.Rule, &dialog);
            field->setObjectName(entry.Name);
            field->SetEntryMode(layout.Entry);
            field->setFixedWidth(layout.FieldWidth);
            if (entry.Field) *entry.Field = field;
            fields.push_back(field);
        }
    auto* close = new QPushButton("Close", &dialog);
    close->setObjectName("BitBtn1");
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(layout.RowSpacing);
    const Qt::Alignment fieldAlignment = layout.CentreFields ? Qt::AlignCenter : Qt::Alignment();
    int column = 1;
    for (const char* text : layout.Headings) {
        auto* heading = new QLabel(QString::fromUtf8(text), &dialog);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, column++);
    }
    int at = layout.Headings.empty() ? 0 : 1;
    auto next = fields.begin();
    for (const FieldTableRow& row : layout.Rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(row.Label), &dialog), at, 0);
        int c = 1;
        for (std::size_t i = 0; i < row.Fields.size(); ++i)
            grid->addWidget(*next++, at, c++, fieldAlignment);
        grid->addWidget(new QLabel(QString::fromUtf8(row.Unit), &dialog), at++, c);
    }
    auto* box = new QVBoxLayout(&dialog);
    box->addLayout(grid);
    box->addWidget(close, 0, Qt::AlignHCenter);
    FixClientSize(&dialog, layout.ClientSize);
    return close;
}
