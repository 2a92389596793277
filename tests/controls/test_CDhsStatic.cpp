/*
 * Renders the label into an off-screen image and judges it by its pixels. Each test sets the size
 * and the public m_ fields directly, then renders; no window is shown. Colours go into the label
 * as 0x00BBGGRR while the image gives 0xAARRGGBB, so the expected values are written with qRgb.
 * One table covers fills without text, another the text colour on coloured fills, and single tests
 * cover defaults, font, centring and clicks.
 */
#include "controls/CDhsStatic.h"
#include "tests/support/TextContrast.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage Render(CDhsStatic& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta); // shows any pixel the label leaves unpainted
    label.render(&image);
    return image;
}

// Compares whole QRgb values. Format_RGB32 reads back with alpha 0xFF, which is what qRgb() gives
// too, so the match is exact and a blended edge pixel does not count.
int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

struct FillCase {
    const char* name;
    uint32_t backColor; // 0x00BBGGRR
    QStringList strings;
    int32_t index;
    QRgb expected;
};

class ColourLabelFill : public ::testing::TestWithParam<FillCase> {};

// 30 x 16 is 480 pixels and all must have the fill colour: one magenta or glyph pixel makes the
// count fall short. So an index outside the list has to draw nothing, be it 3 in an empty list,
// -1, or equal to the count.
TEST_P(ColourLabelFill, DrawsOnlyTheBackground) {
    const FillCase& c = GetParam();
    CDhsStatic label;
    label.resize(30, 16);
    label.m_backColor = c.backColor;
    label.m_strings = c.strings;
    label.m_index = c.index;
    const QImage image = Render(label);
    EXPECT_EQ(PixelsOf(image, c.expected), image.width() * image.height()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColourLabelFill,
    ::testing::Values(FillCase{"BlueFromRef", 0xFF0000, {}, 0, qRgb(0, 0, 255)},
                      FillCase{"RedFromRef", 0x0000FF, {}, 0, qRgb(255, 0, 0)},
                      FillCase{"YellowFromRef", 0x00FFFF, {}, 0, qRgb(255, 255, 0)},
                      FillCase{"EmptyListAnyIndex", 0x00FF00, {}, 3, qRgb(0, 255, 0)},
                      FillCase{"NegativeIndex", 0x00FF00, {QStringLiteral("WW")}, -1, qRgb(0, 255, 0)},
                      FillCase{"IndexEqualToCount", 0x00FF00, {QStringLiteral("WW")}, 1, qRgb(0, 255, 0)}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(ColourLabel, StartsLightGreyWithBlackTextAndNoStrings) {
    CDhsStatic label;
    label.resize(12, 8);
    EXPECT_EQ(label.m_backColor, 0xF0F0F0u);
    EXPECT_EQ(label.m_textColor, 0u);
    EXPECT_EQ(label.m_index, 0);
    EXPECT_TRUE(label.m_strings.isEmpty());
    EXPECT_EQ(PixelsOf(Render(label), qRgb(0xF0, 0xF0, 0xF0)), 12 * 8);
}

TEST(ColourLabel, FontIsArialLikeWithA24PixelCell) {
    CDhsStatic label;
    const QFontMetrics metrics(label.m_font);
    // QFontMetrics::height() is ascent plus descent, the full cell and not the letter size; one
    // pixel of slack allows for a substitute font.
    EXPECT_NEAR(metrics.height(), 24, 1);
    EXPECT_EQ(label.m_font.weight(), QFont::Normal);
    EXPECT_FALSE(label.m_font.italic());
    EXPECT_FALSE(label.m_font.underline());
}

// Where the text pixels lie tells whether the string is centred.
TEST(ColourLabel, DrawsTheIndexedStringCentredInTheTextColour) {
    CDhsStatic label;
    label.resize(120, 40);
    label.m_backColor = 0x000000;
    label.m_textColor = 0xFFFFFF;
    label.m_strings = {QStringLiteral("I"), QStringLiteral("MMMM")};
    label.m_index = 1;
    const QImage image = Render(label);

    // The bounds start inside out, so the first ink pixel sets all four, and right stays -1 when
    // no pixel qualifies.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Magenta has red 255 and would pass as ink below, so an unpainted pixel has to stop
            // the test first.
            ASSERT_NE(pixel, qRgb(255, 0, 255)) << "unpainted pixel at " << x << "," << y;
            // Smoothed glyphs have grey edges; pixels above half brightness count as ink.
            if (qRed(pixel) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0) << "no text drawn";
    // Both ends count, hence the + 1. Ink from 35 to 84 is 50 wide and its ends sum to 119,
    // exactly width - 1 for 120; a sum off by 6 is a centre off by 3 pixels.
    const int inkWidth = right - left + 1;
    // The second string, not the first: four wide letters.
    EXPECT_GT(inkWidth, 40);
    // Centred within the side bearings of the glyphs.
    EXPECT_NEAR(left + right, image.width() - 1, 6);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, image.height() - 1);
}

// Text on a stage colour reads whatever text colour the owner chose: one that would not stand out from the
// fill gives way to black or white; the stage colours themselves stay as they are.
struct TextOnStageCase {
    const char* name;
    uint32_t backColor; // 0x00BBGGRR
    uint32_t textColor;
    QRgb expectedText;
};

class ColourLabelText : public ::testing::TestWithParam<TextOnStageCase> {};

TEST_P(ColourLabelText, ReadsOnTheFill) {
    const TextOnStageCase& c = GetParam();
    CDhsStatic label;
    label.resize(90, 32);
    label.m_backColor = c.backColor;
    label.m_textColor = c.textColor;
    label.m_strings = {QStringLiteral("CPI 1")};
    const QImage image = Render(label);
    const TextContrast::Measure measure = TextContrast::Measured(image, image.rect());
    EXPECT_EQ(measure.background, CDhsStatic::ColorFromRef(c.backColor).rgb());
    EXPECT_EQ(measure.text, c.expectedText);
    // 4.5 is the WCAG minimum for normal text. By its formula white on pure red gives about 4.0
    // and black about 5.3, so white gives way; the dark blue on red gives about 4.9 and is kept.
    EXPECT_GE(measure.ratio, 4.5);
}

INSTANTIATE_TEST_SUITE_P(
    StageColours, ColourLabelText,
    ::testing::Values(TextOnStageCase{"BlackOnBlueTurnsWhite", 0xFF0000, 0x000000, qRgb(255, 255, 255)},
                      TextOnStageCase{"WhiteOnBlueStays", 0xFF0000, 0xFFFFFF, qRgb(255, 255, 255)},
                      TextOnStageCase{"WhiteOnGreenTurnsBlack", 0x00FF00, 0xFFFFFF, qRgb(0, 0, 0)},
                      TextOnStageCase{"BlackOnGreenStays", 0x00FF00, 0x000000, qRgb(0, 0, 0)},
                      TextOnStageCase{"WhiteOnYellowTurnsBlack", 0x00FFFF, 0xFFFFFF, qRgb(0, 0, 0)},
                      TextOnStageCase{"WhiteOnRedTurnsBlack", 0x0000FF, 0xFFFFFF, qRgb(0, 0, 0)},
                      TextOnStageCase{"DarkBlueOnRedStays", 0x0000FF, 0x400000, qRgb(0, 0, 0x40)},
                      TextOnStageCase{"GreyOnLightGreyTurnsBlack", 0xF0F0F0, 0xA0A0A0, qRgb(0, 0, 0)}),
    [](const ::testing::TestParamInfo<TextOnStageCase>& info) { return std::string(info.param.name); });

TEST(ColourLabel, ClickEndingOnTheLabelIsReported) {
    CDhsStatic label;
    label.resize(30, 16);
    QSignalSpy clicked(&label, &CDhsStatic::clicked);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    // The spy's count adds up over both clicks, so still 1 means the right button emitted nothing.
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
