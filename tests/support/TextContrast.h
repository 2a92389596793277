#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// Contrast as a reader meets it: measured on rendered pixels, with the WCAG 2 formulas written out here
// once more, so that a slip in the tool's own copy cannot hide itself.
namespace TextContrast {

inline double Luminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

inline double Ratio(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measure {
    QRgb background = 0;
    QRgb text = 0;
    double ratio = 1.0; // 1: nothing in the area stands out from its background
};

// The background is the area's most frequent colour, the text the pixel farthest from it in luminance: the
// core of a glyph's stem, where antialiasing leaves the text colour itself.
inline Measure Measured(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    Measure measure;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            measure.background = it.key();
        }
    }
    const double backgroundLuminance = Luminance(measure.background);
    double farthest = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double distance = std::abs(Luminance(it.key()) - backgroundLuminance);
        if (distance > farthest) {
            farthest = distance;
            measure.text = it.key();
        }
    }
    measure.ratio = Ratio(measure.text, measure.background);
    return measure;
}

} // namespace TextContrast
