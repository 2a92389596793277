#include "controls/ReadablePalette.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Small text is drawn antialiased, and its thinnest strokes never reach the full text colour: aim a little
// above the minimum.
constexpr double kTargetContrast = kMinimumTextContrast + 0.3;
// Styles do not paint every face in its palette colour: Fusion lightens buttons, lists and the tab pane of a
// dark palette by up to about a third. Text has to read on those faces too.
constexpr int kLightestFacePercent = 140;
constexpr int kBlendSteps = 64;

double LowestContrastOnFaces(const QColor& text, const QColor& background) {
    return std::min(ContrastRatio(text, background), ContrastRatio(text, background.lighter(kLightestFacePercent)));
}

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Blend(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * t));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

struct TextOnBackground {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// Labels and check boxes on the window, buttons and lists on their face, edit boxes on their field.
constexpr std::array<TextOnBackground, 3> kTextRoles{{
    {QPalette::WindowText, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::Text, QPalette::Base},
}};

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

QColor ReadableTextColour(const QColor& text, const QColor& towards, const QColor& background, double minimum) {
    for (int step = 0; step <= kBlendSteps; ++step) {
        const QColor candidate = Blend(text, towards, static_cast<double>(step) / kBlendSteps);
        if (LowestContrastOnFaces(candidate, background) >= minimum)
            return step == 0 ? text : candidate;
    }
    return towards;
}

QPalette WithReadableDisabledText(const QPalette& palette) {
    QPalette readable = palette;
    bool changed = false;
    for (const TextOnBackground& pair : kTextRoles) {
        const QColor disabled = palette.color(QPalette::Disabled, pair.text);
        const QColor background = palette.color(QPalette::Disabled, pair.background);
        if (LowestContrastOnFaces(disabled, background) >= kMinimumTextContrast)
            continue;
        readable.setColor(
            QPalette::Disabled, pair.text,
            ReadableTextColour(disabled, palette.color(QPalette::Active, pair.text), background, kTargetContrast));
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
