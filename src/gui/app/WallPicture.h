#pragma once
// The main window's picture of the current case: the construction drawn to scale between the
// outdoor and the indoor air, each layer labelled with its material and thickness, and the
// climate file and the simulated period beneath it. Redrawn whenever it is asked to update.
#include <QWidget>

struct TInputData;

class WallPicture : public QWidget {
    Q_OBJECT
public:
    explicit WallPicture(const TInputData& in, QWidget* parent = nullptr);
    // Without labels and lines of text the picture stays legible at icon size.
    void SetLabelled(bool labelled) { m_labelled = labelled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TInputData& m_in;
    bool m_labelled = true;
};
