/*
 * Lays out and paints a check box whose text wraps at the width it is given. Measuring and
 * painting both take the text column from TextRect and break lines with the same flags, so the
 * height reported to the layout matches what is drawn. Both size hints get their height from
 * heightForWidth.
 */
#include "controls/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The style decides where the contents start, so the indicator and its spacing are already taken
// off the width. The text width stays at least 1, even when the indicator uses up all the room.
QRect WrappingCheckBox::TextRect(int width) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height());
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    return {contents.left(), 0, std::max(1, contents.width()), height()};
}

int WrappingCheckBox::heightForWidth(int width) const {
    const QRect textRect = TextRect(width);
    // The height of 65536 pixels leaves the text free to grow downwards, so only the width decides
    // where lines break.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, textRect.width(), 1 << 16), kTextFlags, text());
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    return std::max(needed.height(), indicator);
}

QSize WrappingCheckBox::sizeHint() const {
    // Follows the current width, so the hinted height suits the widget as it is now laid out.
    const int width = std::max(this->width(), QCheckBox::minimumSizeHint().width());
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    // The height is measured at four indicator widths: a 16-pixel indicator gives a minimum 16
    // wide and as high as the text wrapped at 64.
    return {indicator, heightForWidth(indicator * 4)};
}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // The box sits beside the first line, not in the middle of a paragraph.
    indicator.rect.moveTop(std::max(0, (fontMetrics().height() - indicator.rect.height()) / 2));
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    const QRect textRect = TextRect(width());
    painter.drawItemText(textRect, kTextFlags, option.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(textRect, kTextFlags, text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
