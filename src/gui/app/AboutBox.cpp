#include "gui/app/AboutBox.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/model/InputData.h"
#include "gui/app/WallPicture.h"

namespace {

// The wall of the picture: render, masonry, insulation and board.
const TInputData& PictureWall() {
    static const TInputData wall = [] {
        TInputData in;
        in.NumLayers = 4;
        const double lengths[] = {0.02, 0.1, 0.1, 0.02};
        for (int i = 0; i < 4; ++i)
            in.Layer[i + 1].Length = lengths[i];
        return in;
    }();
    return wall;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    // A fixed dialog frame that stays above the main window.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* picture = new WallPicture(PictureWall(), this);
    picture->SetLabelled(false);
    picture->setFixedSize(96, 96);

    auto* productName = new QLabel(QStringLiteral("Keltra 2.0"), this);
    productName->setObjectName(QStringLiteral("ProductName"));
    QFont heading = productName->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    productName->setFont(heading);

    auto* version = new QLabel(QStringLiteral("Sept 3, 2001"), this);
    version->setObjectName(QStringLiteral("Version"));

    auto* comments = new QLabel(
        QStringLiteral("Coupled heat, air and moisture transport through a plane construction of up "
                       "to 20 layers, driven by an outdoor and an indoor climate.\n\n"
                       "Press F9 to run the current case with live profiles."),
        this);
    comments->setObjectName(QStringLiteral("Comments"));
    comments->setWordWrap(true);
    comments->setMinimumWidth(240);

    OKButton = new QPushButton(QStringLiteral("Close"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(productName);
    texts->addWidget(version);
    texts->addSpacing(8);
    texts->addWidget(comments);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
