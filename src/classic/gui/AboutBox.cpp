#include "classic/gui/AboutBox.h"

#include <QApplication>
#include <QLabel>

namespace classic {

namespace {

QWidget* CreateProgramIcon(QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    icon->setFixedSize(64, 64);
    return icon;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : ::AboutBox({.CreatePicture = &CreateProgramIcon,
                  .PictureGap = 12,
                  .ProductName = "OSTRUM 2.0",
                  .Version = "Version 2.0 Beta (Feb 14, 1999)"},
                 parent) {}

} // namespace classic
