#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class QPainter;

// A label that fills itself with one colour and can draw one of its strings centred on it. The Basic page
// uses four of them, without strings, as the colour swatches of its CPI stages.
//
// The owner sets the members directly; nothing repaints until the owner calls update().
class CDhsStatic : public QWidget {
    Q_OBJECT
public:
    explicit CDhsStatic(QWidget* parent = nullptr);

    // 0x00BBGGRR, the byte order colours are kept in throughout the tool.
    static QColor ColorFromRef(uint32_t colorRef);

    // Fill, then the string at m_index (if there is one) centred on the rectangle, in the text colour, or in
    // black or white where the text colour would not read on the fill.
    void DrawItem(QPainter& painter, const QRect& item) const;

    QStringList m_strings;
    QFont m_font;
    int32_t m_index = 0;
    uint32_t m_textColor = 0x000000;
    uint32_t m_backColor = 0xF0F0F0;

signals:
    // A left click ended on the label.
    void clicked();

protected:
    QColor TextColourOn(const QColor& back) const;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
