// The contrast measure the readability tests rely on, on texts drawn the way the pages draw theirs.
#include "tests/support/TextContrast.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Text of one colour on a plain background, at twice the density as the page tests render, with one speck
// of another colour where no glyph is (0: none).
QImage Drawn(QRgb text, QRgb background, QRgb speck) {
    QImage image(2 * 120, 2 * 24, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(2 * 12);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(text));
    painter.drawText(image.rect().adjusted(2 * 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("CPI 1600"));
    painter.end();
    if (speck != 0)
        image.setPixel(image.width() - 3, 2, speck);
    return image;
}

TEST(TextContrast, JudgesTheTextAsAWholeNotItsFarthestPixel) {
    const struct {
        const char* name;
        QRgb text;
        QRgb background;
        QRgb speck;
        bool readable;
    } cases[] = {
        {"black on white", qRgb(0, 0, 0), qRgb(255, 255, 255), 0, true},
        {"light grey on a dark grey", qRgb(0xC4, 0xC4, 0xC4), qRgb(0x48, 0x48, 0x48), 0, true},
        {"faint grey on white", qRgb(0xB0, 0xB0, 0xB0), qRgb(255, 255, 255), 0, false},
        // One black pixel in the area does not make the faint text readable.
        {"faint grey on white with a black speck", qRgb(0xB0, 0xB0, 0xB0), qRgb(255, 255, 255), qRgb(0, 0, 0), false},
        {"faint grey on a dark grey with a white speck", qRgb(0x70, 0x70, 0x70), qRgb(0x48, 0x48, 0x48),
         qRgb(255, 255, 255), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Drawn(c.text, c.background, c.speck);
        const TextContrast::Measure measure = TextContrast::Measured(image, image.rect());
        EXPECT_EQ(measure.background, c.background);
        // The text's own colour is still what the farthest pixel shows.
        EXPECT_EQ(measure.text, c.speck != 0 ? c.speck : c.text);
        EXPECT_EQ(measure.ratio >= 4.5, c.readable) << measure.ratio;
        // Nothing better than the text's colour itself, and, where the text reads, not far below it.
        EXPECT_LE(measure.ratio, TextContrast::Ratio(c.text, c.background) + 1e-9) << measure.ratio;
        if (c.readable) {
            EXPECT_GE(measure.ratio, 0.8 * TextContrast::Ratio(c.text, c.background)) << measure.ratio;
        }
    }
}

} // namespace
