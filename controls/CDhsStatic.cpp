#include "controls/CDhsStatic.h"

#include "controls/ReadablePalette.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The label's font is asked for by its cell height (ascent plus descent plus internal leading), while Qt
// sizes a font by its em. Scale the em until the cell comes out at this height.
constexpr int kCellHeightPx = 24;

QFont LabelFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setPixelSize(kCellHeightPx);
    const int cell = QFontMetrics(font).height();
    if (cell > kCellHeightPx)
        font.setPixelSize(std::max(1, (kCellHeightPx * kCellHeightPx + cell / 2) / cell));
    return font;
}

} // namespace

CDhsStatic::CDhsStatic(QWidget* parent) : QWidget(parent), m_font(LabelFont()) {
    // DrawItem covers every pixel, so there is nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor CDhsStatic::ColorFromRef(uint32_t colorRef) {
    return QColor(static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                  static_cast<int>((colorRef >> 16) & 0xFF));
}

void CDhsStatic::DrawItem(QPainter& painter, const QRect& item) const {
    painter.fillRect(item, ColorFromRef(m_backColor));
    if (m_index < 0 || m_index >= m_strings.size())
        return;
    const QString text = m_strings.at(m_index);
    painter.save();
    painter.setFont(m_font);
    painter.setPen(TextColourOn(ColorFromRef(m_backColor)));
    const QFontMetrics metrics(m_font, painter.device());
    const int cx = metrics.horizontalAdvance(text);
    const int cy = metrics.height();
    // Integer halves that truncate towards zero: a string wider than the label starts left of it.
    const int x = item.left() + (item.width() - cx) / 2;
    const int y = item.top() + (item.height() - cy) / 2;
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.restore();
}

QColor CDhsStatic::TextColourOn(const QColor& back) const {
    const QColor text = ColorFromRef(m_textColor);
    if (ContrastRatio(text, back) >= kMinimumTextContrast)
        return text;
    // A text colour that does not stand out from the fill (black on the blue stage, white on the yellow one)
    // gives way to black or white, whichever reads better there.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, back) >= ContrastRatio(white, back) ? black : white;
}

void CDhsStatic::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawItem(painter, rect());
}

void CDhsStatic::mousePressEvent(QMouseEvent* event) {
    // Taken here, so a press on a swatch is never a press on the page background.
    event->accept();
}

void CDhsStatic::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
