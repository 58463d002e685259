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

QWidget* CreateWallPicture(QWidget* parent) {
    auto* picture = new WallPicture(PictureWall(), parent);
    picture->SetLabelled(false);
    picture->setFixedSize(96, 96);
    return picture;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : AboutBox({.CreatePicture = &CreateWallPicture,
                .ProductName = "Keltra 2.0",
                .Version = "Sept 3, 2001",
                .Comments =
                    "Coupled heat, air and moisture transport through a plane construction of up to 20 "
                    "layers, driven by an outdoor and an indoor climate.\n\n"
                    "Press F9 to run the current case with live profiles.",
                .StaysOnTop = true},
               parent) {}

AboutBox::AboutBox(const AboutBoxContent& content, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    // A fixed dialog frame.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                   (content.StaysOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()) | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    QWidget* picture = content.CreatePicture(this);

    auto* productName = new QLabel(QString::fromUtf8(content.ProductName), this);
    productName->setObjectName(QStringLiteral("ProductName"));
    QFont heading = productName->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setBold(true);
    productName->setFont(heading);

    auto* version = new QLabel(QString::fromUtf8(content.Version), this);
    version->setObjectName(QStringLiteral("Version"));

    QLabel* comments = nullptr;
    if (content.Comments) {
        comments = new QLabel(QString::fromUtf8(content.Comments), this);
        comments->setObjectName(QStringLiteral("Comments"));
        comments->setWordWrap(true);
        comments->setMinimumWidth(240);
    }

    OKButton = new QPushButton(QStringLiteral("Close"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(productName);
    texts->addWidget(version);
    if (comments) {
        texts->addSpacing(8);
        texts->addWidget(comments);
    } else {
        texts->addStretch();
    }
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    if (content.PictureGap > 0) top->addSpacing(content.PictureGap);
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
