#include "controls/DialogBuilder.h"

#include "controls/WrappingCheckBox.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kTemplateIdProperty[] = "templateId";
constexpr int kDialogFontPoints = 8;

// A list's items, each translated on its own: a translation never changes how many there are.
QStringList ItemsOf(const char* context, const char* items) {
    QStringList list;
    if (items == nullptr || items[0] == '\0')
        return list;
    const QByteArray all(items);
    for (const QByteArray& item : all.split('\n'))
        list << TemplateText(context, item.constData());
    return list;
}

Qt::Alignment TextAlignment(uint32_t style) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (style & DlgStyle::Center)
        horizontal = Qt::AlignHCenter;
    else if (style & DlgStyle::Right)
        horizontal = Qt::AlignRight;
    return horizontal | Qt::AlignTop;
}

// A check box or radio button answers a click anywhere in its rectangle, as the layouts expect: a radio
// button without text would otherwise take only clicks on its small indicator, and a press beside it would
// land on the page behind.
template <typename Button> class WholeRectButton final : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QWidget* CreateDefault(const DialogControl& entry, QWidget* parent, const char* context) {
    const bool list = entry.kind == ControlKind::DropDownList || entry.kind == ControlKind::DropDownCombo;
    const QString text = list ? QString() : TemplateText(context, entry.text);
    switch (entry.kind) {
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::StaticText:
    case ControlKind::OwnerDrawLabel: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(TextAlignment(entry.style));
        label->setWordWrap((entry.style & DlgStyle::WordWrap) != 0);
        if (entry.style & DlgStyle::Sunken)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        // Enter must never press a button behind the user's back; only a click or Space does.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::TabControl:
        return new QTabWidget(parent);
    case ControlKind::CheckBox:
        if (entry.style & DlgStyle::WordWrap)
            return new WrappingCheckBox(text, parent);
        return new WholeRectButton<QCheckBox>(text, parent);
    case ControlKind::RadioButton:
        return new WholeRectButton<QRadioButton>(text, parent);
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(entry.kind == ControlKind::DropDownCombo);
        combo->addItems(ItemsOf(context, entry.text));
        return combo;
    }
    case ControlKind::EditBox: {
        auto* edit = new QLineEdit(text, parent);
        edit->setAlignment(TextAlignment(entry.style) & Qt::AlignHorizontal_Mask);
        edit->setReadOnly((entry.style & DlgStyle::ReadOnly) != 0);
        if (entry.style & DlgStyle::DigitsOnly)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return edit;
    }
    case ControlKind::Trackbar: {
        auto* slider = new QSlider((entry.style & DlgStyle::Vertical) ? Qt::Vertical : Qt::Horizontal, parent);
        slider->setTickPosition((entry.style & DlgStyle::Ticks) ? QSlider::TicksBelow : QSlider::NoTicks);
        return slider;
    }
    }
    return new QWidget(parent);
}

bool GrowsToFitText(const DialogControl& entry) {
    if (entry.style & (DlgStyle::WordWrap | DlgStyle::Center | DlgStyle::Right))
        return false;
    return entry.kind == ControlKind::StaticText || entry.kind == ControlKind::CheckBox ||
           entry.kind == ControlKind::RadioButton;
}

} // namespace

QString TemplateText(const char* context, const char* text) {
    if (text == nullptr || text[0] == '\0')
        return {};
    if (context == nullptr || context[0] == '\0')
        return QString::fromUtf8(text);
    return QCoreApplication::translate(context, text);
}

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int AverageCharWidth(int extentOf52Letters) {
    return (extentOf52Letters / 26 + 1) / 2;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return {AverageCharWidth(metrics.horizontalAdvance(QLatin1String(kLetters))), metrics.height()};
}

QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setStyleHint(QFont::SansSerif);
    if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")) &&
        !QFontDatabase::hasFamily(QStringLiteral("Arimo")))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A whole pixel height, as the layouts were drawn for: 8 pt at 96 dpi is 11 px.
    int dpi = 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi = qRound(screen->logicalDotsPerInchY());
    font.setPixelSize(MulDiv(kDialogFontPoints, dpi, 72));
    return font;
}

QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units) {
    return {MulDiv(dialogUnits.x(), units.avgCharWidth, 4), MulDiv(dialogUnits.y(), units.charHeight, 8),
            MulDiv(dialogUnits.width(), units.avgCharWidth, 4), MulDiv(dialogUnits.height(), units.charHeight, 8)};
}

void SetControlId(QObject* control, int id) {
    control->setProperty(kControlIdProperty, id);
}

int ControlIdOf(const QObject* control) {
    const QVariant id = control->property(kControlIdProperty);
    return id.isValid() ? id.toInt() : kNoControlId;
}

QWidget* FindControlWidget(QWidget* root, int id, const std::function<bool(QWidget*)>& accept) {
    if (root == nullptr)
        return nullptr;
    std::deque<QWidget*> pending{root};
    while (!pending.empty()) {
        QWidget* widget = pending.front();
        pending.pop_front();
        for (QObject* child : widget->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (childWidget == nullptr)
                continue;
            if (ControlIdOf(childWidget) == id && (!accept || accept(childWidget)))
                return childWidget;
            pending.push_back(childWidget);
        }
    }
    return nullptr;
}

void PlaceControl(QWidget* control, const DialogControl& entry) {
    const QWidget* parent = control->parentWidget();
    const DialogBaseUnits units = BaseUnitsOf(parent ? parent->font() : control->font());
    QRect rect = MapDialogRect(QRect(entry.x, entry.y, entry.w, entry.h), units);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A list's template height includes its dropped-down part; the closed box is as tall as it needs.
        rect.setHeight(combo->sizeHint().height());
    } else if (GrowsToFitText(entry)) {
        // The substitute font can run a pixel or two wider than the original; a label cut off mid-word
        // helps nobody, so such a control grows to the right instead.
        rect.setWidth(std::max(rect.width(), control->sizeHint().width()));
    }
    control->setGeometry(rect);
}

std::vector<QWidget*> BuildControls(QWidget* parent, std::span<const DialogControl> entries,
                                    const ControlFactory& custom, const char* textContext) {
    std::vector<QWidget*> controls;
    controls.reserve(entries.size());
    QButtonGroup* radioGroup = nullptr;
    for (const DialogControl& entry : entries) {
        QWidget* control = custom ? custom(entry, parent) : nullptr;
        if (control == nullptr)
            control = CreateDefault(entry, parent, textContext);
        if (control->parentWidget() != parent)
            control->setParent(parent);
        if (entry.id != kNoControlId)
            SetControlId(control, entry.id);

        // Radio buttons are exclusive within a group that runs from one Group-flagged control to the next.
        if (entry.style & DlgStyle::Group)
            radioGroup = nullptr;
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            if (radioGroup == nullptr)
                radioGroup = new QButtonGroup(parent);
            // The group alone decides which button is checked and where the arrow keys go. The button stays
            // auto-exclusive all the same: that is what tells assistive technology that it is one choice
            // among several (a radio button), not a check box.
            radio->setAutoExclusive(true);
            radioGroup->addButton(radio);
        }

        PlaceControl(control, entry);
        control->setEnabled((entry.style & DlgStyle::Disabled) == 0);
        control->setVisible((entry.style & DlgStyle::Hidden) == 0);
        controls.push_back(control);
    }
    return controls;
}

namespace {

// Names, descriptions and labels from `texts` for the controls built from `entries` (in template order).
void ApplyAccessibleTexts(std::span<const DialogControl> entries, const std::vector<QWidget*>& controls,
                          std::span<const AccessibleText> texts, const char* context) {
    for (const AccessibleText& text : texts) {
        const auto entry =
            std::find_if(entries.begin(), entries.end(), [&](const DialogControl& e) { return e.id == text.id; });
        if (entry == entries.end()) {
            qWarning("No control %d in the layout to name", text.id);
            continue;
        }
        const size_t index = static_cast<size_t>(entry - entries.begin());
        QWidget* control = controls[index];
        const QString name = TemplateText(context, text.name);
        if (!name.isEmpty())
            control->setAccessibleName(name);
        const QString description = TemplateText(context, text.description);
        if (!description.isEmpty())
            control->setAccessibleDescription(description);
        QStringList labelWords;
        for (const char* labelText : text.labels) {
            if (labelText == nullptr)
                continue;
            // The label is found by the template's English text; the name says what the user reads on it.
            QString words = TemplateText(context, labelText).trimmed();
            if (words.endsWith(QLatin1Char(':')))
                words.chop(1);
            labelWords << words;
            // The nearest static text before the control with these words: the same words may stand on
            // several rows ("SPDT:").
            bool found = false;
            for (size_t i = index; i-- > 0 && !found;) {
                auto* label = qobject_cast<QLabel*>(controls[i]);
                found = entries[i].kind == ControlKind::StaticText && label != nullptr &&
                        std::strcmp(entries[i].text, labelText) == 0;
                if (found)
                    label->setBuddy(control);
            }
            if (!found)
                qWarning("No label \"%s\" before control %d", labelText, text.id);
        }
        // A drop-down list reaches a screen reader in up to three parts: the list, the list of items it
        // opens and, when the user can type into it, its text field. Each part is named after the same
        // words, so whichever one has the focus says what it is for.
        const QString listName = !name.isEmpty() ? name : labelWords.join(QLatin1Char(' '));
        if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && !listName.isEmpty()) {
            if (list->lineEdit() != nullptr)
                list->lineEdit()->setAccessibleName(listName);
            list->view()->setAccessibleName(listName);
        }
    }
}

} // namespace

std::vector<QWidget*> BuildDialog(QWidget* window, const DialogTemplate& tmpl, const ControlFactory& custom) {
    window->setFont(DialogFont());
    window->setProperty(kTemplateIdProperty, tmpl.id);
    const QRect client = MapDialogRect(QRect(0, 0, tmpl.width, tmpl.height), BaseUnitsOf(window->font()));
    window->resize(client.size());
    if (const QString caption = TemplateText(tmpl.textContext, tmpl.caption); !caption.isEmpty())
        window->setWindowTitle(caption);
    std::vector<QWidget*> controls = BuildControls(window, tmpl.controls, custom, tmpl.textContext);
    ApplyAccessibleTexts(tmpl.controls, controls, tmpl.accessibleTexts, tmpl.textContext);
    return controls;
}
