#pragma once
// The classic edition's about box: the program icon, "OSTRUM 2.0", its version line, Close.
#include <QDialog>

class QPushButton;

namespace classic {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QPushButton* OKButton;
};

} // namespace classic
