#pragma once
// The main window's decoration: a painted section through a wall with a temperature profile,
// scaled to whatever room it is given.
#include <QWidget>

class WallPicture : public QWidget {
    Q_OBJECT
public:
    explicit WallPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
