#pragma once
// The main window's picture of the current case: the construction drawn to scale between the
// outdoor and the indoor air, each layer in the colour and hatch of its material (LookOfMaterial)
// and labelled with its thickness and name, and the climate file and the simulated period
// beneath it. Redrawn whenever it is asked to update.
#include <QRectF>
#include <QWidget>
#include <vector>

struct TInputData;

class WallPicture : public QWidget {
    Q_OBJECT
public:
    explicit WallPicture(const TInputData& in, QWidget* parent = nullptr);
    // Without labels and lines of text the picture stays legible at icon size.
    void SetLabelled(bool labelled) { m_labelled = labelled; }
    // Where the layers are drawn, outdoor first.
    std::vector<QRectF> BandRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF WallRect() const; // the whole construction

    const TInputData& m_in;
    bool m_labelled = true;
};
