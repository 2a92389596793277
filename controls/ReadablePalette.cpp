#include "controls/ReadablePalette.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Aim a little above the minimum: styles shade faces a little, and small text is drawn antialiased.
constexpr double kTargetContrast = kMinimumTextContrast + 0.5;
// Styles do not paint every face in its palette colour: Fusion lightens buttons, lists and the tab pane of a
// dark palette by up to about a third.
constexpr int kLightestFacePercent = 140;
constexpr int kBlendSteps = 64;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Blend(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * t));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

struct TextOnFace {
    QPalette::ColorRole text;
    QPalette::ColorRole face;
};

// Labels and check boxes on the window, buttons, lists and tabs on their face, edit boxes on their field.
constexpr std::array<TextOnFace, 3> kTextRoles{{
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
}};

// The face in its palette colour and as a style may lighten it.
std::array<QColor, 2> FacesOf(const QPalette& palette, const TextOnFace& roles) {
    const QColor face = palette.color(QPalette::Disabled, roles.face);
    return {face, face.lighter(kLightestFacePercent)};
}

double LowestContrast(const QColor& text, const std::array<QColor, 2>& faces) {
    return std::min(ContrastRatio(text, faces[0]), ContrastRatio(text, faces[1]));
}

// The colour nearest to `text` on the way from it to `towards` that reads at the target on both faces;
// `towards` when nothing on the way does.
QColor ReadableOn(const QColor& text, const QColor& towards, const std::array<QColor, 2>& faces) {
    for (int step = 1; step <= kBlendSteps; ++step) {
        const QColor candidate = Blend(text, towards, static_cast<double>(step) / kBlendSteps);
        if (LowestContrast(candidate, faces) >= kTargetContrast)
            return candidate;
    }
    return towards;
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette WithReadableDisabledText(const QPalette& palette) {
    QPalette readable = palette;
    bool changed = false;
    for (const TextOnFace& roles : kTextRoles) {
        const QColor disabled = palette.color(QPalette::Disabled, roles.text);
        const std::array<QColor, 2> faces = FacesOf(palette, roles);
        if (LowestContrast(disabled, faces) >= kMinimumTextContrast)
            continue;
        // Where even the enabled colour does not read, it is the best there is; it comes out the same again
        // next time, so the palette settles.
        const QColor better = ReadableOn(disabled, palette.color(QPalette::Active, roles.text), faces);
        if (better == disabled)
            continue;
        readable.setColor(QPalette::Disabled, roles.text, better);
        changed = true;
    }
    return changed ? readable : palette;
}

ReadablePalette::ReadablePalette(QObject* parent) : QObject(parent) {
    QApplication::instance()->installEventFilter(this);
    Adjust();
}

ReadablePalette::~ReadablePalette() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ReadablePalette::eventFilter(QObject* watched, QEvent* event) {
    // The application hears of every new palette: one the desktop's theme brings, and the tool's own.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange && !m_adjusting)
        Adjust();
    return QObject::eventFilter(watched, event);
}

void ReadablePalette::Adjust() {
    const QPalette current = QApplication::palette();
    const QPalette readable = WithReadableDisabledText(current);
    if (readable.isCopyOf(current))
        return;
    m_adjusting = true;
    QApplication::setPalette(readable);
    m_adjusting = false;
}
