#pragma once

#include <QPaintDevice>
#include <QSize>

#include <memory>

class QPainter;

// A paint device of a screen's size and resolution that hands whatever is
// painted on it to a painter on another device, through that painter's own
// transform. Widgets drawn on it draw as they do on the screen, and not as
// one bitmap, as they do straight onto a printer. Colour emoji arrive as
// images, as sharp as the device needs: a PDF or a printer cannot show a
// colour font's glyphs as text and leaves them out.
class ColourGlyphForwarding : public QPaintDevice
{
public:
    ColourGlyphForwarding(QPainter &target, QSize size, int dpi);
    ~ColourGlyphForwarding() override;

    [[nodiscard]] QPaintEngine *paintEngine() const override;

protected:
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi;
    std::unique_ptr<QPaintEngine> m_engine;
};
