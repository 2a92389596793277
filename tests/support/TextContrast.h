#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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
    QRgb text = 0;      // the text's own colour: the glyph pixel farthest from the background
    double ratio = 1.0; // the text as a whole (kTextShare), 1: nothing in the area stands out from its background
};

// A text reads at a contrast when a good share of its glyph pixels reach it, not when one pixel does: a
// faint text with one dark speck (a stray pixel, a focus mark's corner) must not pass for a readable one.
// Glyph pixels are those that stand out from the background at kGlyphFloor or more, the antialiased edges
// among them; what stands out less is the shading of the background itself (a button's gradient). At the
// density the tests render at, the cores of the strokes make up well over kTextShare of the glyph pixels.
constexpr double kGlyphFloor = 1.5;
constexpr double kTextShare = 0.2;

// The background is the area's most frequent colour. The ratio is that of the glyph pixel at the top
// kTextShare of them, ordered by how far their luminance lies from the background's.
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
    // Glyph colours, farthest first, with how many pixels show each.
    std::vector<std::pair<double, QRgb>> glyph;
    int glyphPixels = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (Ratio(it.key(), measure.background) < kGlyphFloor)
            continue;
        glyph.emplace_back(std::abs(Luminance(it.key()) - backgroundLuminance), it.key());
        glyphPixels += it.value();
    }
    if (glyph.empty()) {
        // Nothing stands out as text: the farthest shade is all there is.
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
    std::sort(glyph.begin(), glyph.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    measure.text = glyph.front().second;
    const int share = std::max(1, static_cast<int>(std::ceil(kTextShare * glyphPixels)));
    int counted = 0;
    for (const auto& [distance, colour] : glyph) {
        counted += counts.value(colour);
        if (counted >= share) {
            measure.ratio = Ratio(colour, measure.background);
            break;
        }
    }
    return measure;
}

} // namespace TextContrast
