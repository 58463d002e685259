#pragma once
// A paint device that records what is painted on it as an enhanced metafile (EMF), so charts
// reach word processors and drawing programs as vector pictures with real text.
//
// The device is sized in pixels at 96 dpi like the screen the chart was laid out on; the file
// stores every coordinate in device units of 1/16 pixel (a 1536 dpi reference device).
#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <memory>

class EmfPaintEngine;

class EmfPaintDevice : public QPaintDevice {
public:
    static constexpr int UnitsPerPixel = 16;
    static constexpr int Dpi = 96;

    explicit EmfPaintDevice(QSize pixels);
    ~EmfPaintDevice() override;

    QPaintEngine* paintEngine() const override;

    // The finished file once the painter on this device has ended; empty before.
    QByteArray data() const;
    QSize pixelSize() const { return m_size; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    std::unique_ptr<EmfPaintEngine> m_engine;
};
