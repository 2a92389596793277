#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>

// Text needs this contrast ratio with its background to be read by people with low vision (WCAG 2, level AA).
inline constexpr double kMinimumTextContrast = 4.5;

// The relative luminance of an sRGB colour (WCAG 2): 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for two equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);
// `palette` with each greyed-out text colour that would not read on its greyed-out faces (the palette colour and
// the shades styles paint of it) moved towards its enabled colour until it does; a palette whose greyed-out
// texts read already comes back as it was.
QPalette WithReadableDisabledText(const QPalette& palette);

// Keeps the greyed-out texts of the application's palette readable, from now on and whenever the desktop
// hands the tool another palette (a dark theme, say). A greyed-out control is still read: "APPLY" tells
// that there is nothing to write yet, a locked filter value what the mouse holds.
class ReadablePalette : public QObject {
    Q_OBJECT
public:
    // Adjusts the application palette at once; needs the application object.
    explicit ReadablePalette(QObject* parent = nullptr);
    ~ReadablePalette() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Adjust();
    bool m_adjusting = false;
};
