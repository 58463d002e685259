#pragma once
// The about box: a picture, the product's name, its version line, optionally a few words on the
// program, and Close. Each edition gives its texts and picture.
#include <QDialog>

class QPushButton;

// What an edition's about box shows.
struct AboutBoxContent {
    QWidget* (*CreatePicture)(QWidget* parent); // the picture at the left, at its fixed size
    int PictureGap = 0;                         // pixels between the picture and the texts
    const char* ProductName;
    const char* Version;
    const char* Comments = nullptr; // below the version; without it the texts keep to the top
    bool StaysOnTop = false;        // above the main window
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // keltra's about box.
    explicit AboutBox(QWidget* parent = nullptr);
    AboutBox(const AboutBoxContent& content, QWidget* parent);

    QPushButton* OKButton;
};
