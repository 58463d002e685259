#include "gui/printing/EmfPaintDevice.h"

#include "gui/printing/EmfPaintEngine.h"

EmfPaintDevice::EmfPaintDevice(QSize pixels)
    : m_size(pixels.expandedTo(QSize(1, 1))), m_engine(std::make_unique<EmfPaintEngine>()) {}

EmfPaintDevice::~EmfPaintDevice() = default;

QPaintEngine* EmfPaintDevice::paintEngine() const {
    return m_engine.get();
}

QByteArray EmfPaintDevice::data() const {
    return m_engine->isActive() ? QByteArray() : m_engine->Result();
}

int EmfPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return m_size.width() * 254 / (10 * Dpi);
    case PdmHeightMM:
        return m_size.height() * 254 / (10 * Dpi);
    case PdmNumColors:
        return 0xffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}
