#pragma once
// The about box: heading, date line, a few words on the program, Close.
#include <QDialog>

class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QPushButton* OKButton;
};
