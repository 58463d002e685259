#pragma once
// The classic edition's about box: the program icon, "OSTRUM 2.0", its version line, Close.
#include "gui/app/AboutBox.h"

namespace classic {

class AboutBox : public ::AboutBox {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace classic
