#include "app/CUpdaterDlg.h"
#include "app/MainDialogTemplate.h"
#include "controls/DialogBuilder.h"
#include "controls/ReadablePalette.h"
#include "device/MouseSettings.h"
#include "pages/AdvancedSensorPageTemplate.h"
#include "pages/BasicPageTemplate.h"
#include "pages/ButtonMappingPageTemplate.h"
#include "pages/ButtonsPageTemplate.h"
#include "pages/CDlgDeb.h"
#include "pages/CFixedCPI.h"
#include "pages/CKeyboard.h"
#include "pages/CMouseSet.h"
#include "pages/CSensorDlg.h"
#include "pages/CSupportDlg.h"
#include "pages/FixedCpiDialogTemplate.h"
#include "pages/KeyboardKeyDialogTemplate.h"
#include "pages/MulticlickRows.h"
#include "ratecheck/PollingRateCheckWindow.h"
#include "sim/SimulatedMouse.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/SettingsImages.h"
#include "tests/support/TextContrast.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

// What a screen reader, a keyboard user and a reader of a dark desktop meet in the window: every control
// named for what it does, the stage choice as one radio group, changes made on the mouse itself told to the
// reader, the Tab key going through each page as it is laid out and showing where it is, and text that reads
// on a light and on a dark palette.

namespace {

constexpr int kPageCount = 4;

enum class Surface { Main, Basic, Advanced, Buttons, Mapping, FixedCpi, KeyboardKey };

const char* SurfaceName(Surface surface) {
    switch (surface) {
    case Surface::Main:
        return "main window";
    case Surface::Basic:
        return "Basic";
    case Surface::Advanced:
        return "Advanced Sensor";
    case Surface::Buttons:
        return "Buttons";
    case Surface::Mapping:
        return "Button Mapping";
    case Surface::FixedCpi:
        return "FIXED CPI";
    case Surface::KeyboardKey:
        return "KEYBOARD KEY";
    }
    return "?";
}

// What a reader can operate. A list's own line edit belongs to the list and is left out.
bool Interactive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
        return true;
    default:
        return false;
    }
}

// The texts of the labels that label `iface`, in the order the reader gets them, joined by blanks.
QString LabelTexts(QAccessibleInterface* iface) {
    QStringList texts;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        texts << label->text(QAccessible::Name);
    return texts.join(QLatin1Char(' '));
}

// What a reader hears a control called: its name, or for a list (whose name on Linux is its selected item)
// the labels beside it.
QString SpokenName(QAccessibleInterface* iface) {
    if (iface->role() == QAccessible::ComboBox)
        return LabelTexts(iface);
    return iface->text(QAccessible::Name);
}

struct ControlCase {
    Surface surface;
    int id;
    QAccessible::Role role;
    // What the reader hears it called (a list: its labels); nullptr for a caption that follows the mouse.
    const char* name;
    // The label beside a control whose own text is not what it is for; nullptr for none to check.
    const char* label = nullptr;
};

std::vector<ControlCase> ExpectedControls() {
    using R = QAccessible::Role;
    std::vector<ControlCase> cases{
        {Surface::Main, MainDialogIds::kFactoryReset, R::PushButton, "Factory Reset"},
        {Surface::Main, MainDialogIds::kApply, R::PushButton, "APPLY"},
        {Surface::Main, MainDialogIds::kProfiles, R::ButtonMenu, "Profiles"},
        // Shown only when the mouse is there but closed to this user; it reads as its own text then.
        {Surface::Main, MainDialogIds::kAccessProblem, R::StaticText, nullptr},

        {Surface::Basic, BasicPageIds::kPollingRate, R::ComboBox, "Polling Rate"},
        {Surface::Basic, BasicPageIds::kCheckPollingRate, R::PushButton, "Check the polling rate"},
        {Surface::Basic, BasicPageIds::kAngleSnapping, R::CheckBox, "Angle Snapping"},
        {Surface::Basic, BasicPageIds::kDisableLedOnLiftOff, R::CheckBox, "Disable LED on Lift-Off"},
        {Surface::Basic, BasicPageIds::kLiftOff, R::ComboBox, "LOD"},
        {Surface::Basic, BasicPageIds::kCpiLevels, R::ComboBox, "CPI Levels"},
        {Surface::Basic, BasicPageIds::kSeparateXY, R::CheckBox, "X/Y Settings"},
        {Surface::Basic, BasicPageIds::kRippleControl, R::CheckBox, "Ripple Control"},
        {Surface::Basic, BasicPageIds::kSurfaceCalibration, R::PushButton, "Surface Calibration"},
        {Surface::Basic, BasicPageIds::kApplyCpiSettings, R::PushButton, "Apply CPI settings"},

        {Surface::Advanced, AdvancedSensorPageIds::kDownshiftList, R::ComboBox, "CPI Downshift Tuning"},
        {Surface::Advanced, AdvancedSensorPageIds::kSmoothingList, R::ComboBox, "Smoothing Tuning"},
        {Surface::Advanced, AdvancedSensorPageIds::kMotionJitterFilter, R::CheckBox, "Motion Jitter Filter"},
        {Surface::Advanced, AdvancedSensorPageIds::kMotionSync, R::CheckBox, "Motion Sync"},
        {Surface::Advanced, AdvancedSensorPageIds::kForceMaxSensorFps, R::CheckBox, "Force max Sensor fps"},
        {Surface::Advanced, AdvancedSensorPageIds::kAngleSlider, R::Slider, "Sensor Angle Tuning"},
        {Surface::Advanced, AdvancedSensorPageIds::kAngleEdit, R::EditableText, "Sensor Angle Tuning value"},

        {Surface::Buttons, ButtonsPageIds::kSlamclickFilter, R::CheckBox, "Slamclick Filter"},
        {Surface::Buttons, ButtonsPageIds::kLeftSlider, R::Slider, "Left button multiclick filter"},
        {Surface::Buttons, ButtonsPageIds::kLeftEdit, R::EditableText, "Left button multiclick filter value"},
        {Surface::Buttons, ButtonsPageIds::kLeftSpdt, R::ComboBox, "Left Button Multiclick Filter SPDT:"},
        {Surface::Buttons, ButtonsPageIds::kRightSlider, R::Slider, "Right button multiclick filter"},
        {Surface::Buttons, ButtonsPageIds::kRightEdit, R::EditableText, "Right button multiclick filter value"},
        {Surface::Buttons, ButtonsPageIds::kRightSpdt, R::ComboBox, "Right Button Multiclick Filter SPDT:"},
        {Surface::Buttons, ButtonsPageIds::kMiddleSlider, R::Slider, "Middle button multiclick filter"},
        {Surface::Buttons, ButtonsPageIds::kMiddleEdit, R::EditableText, "Middle button multiclick filter value"},
        {Surface::Buttons, ButtonsPageIds::kForwardSlider, R::Slider, "Forward button multiclick filter"},
        {Surface::Buttons, ButtonsPageIds::kForwardEdit, R::EditableText, "Forward button multiclick filter value"},
        {Surface::Buttons, ButtonsPageIds::kBackSlider, R::Slider, "Back button multiclick filter"},
        {Surface::Buttons, ButtonsPageIds::kBackEdit, R::EditableText, "Back button multiclick filter value"},
        {Surface::Buttons, ButtonsPageIds::kAcknowledge, R::CheckBox,
         "I understand that the Multiclick Filter is not a traditional debounce slider"},

        // The mapping buttons show the action they do; the label before each says which button that is.
        {Surface::Mapping, ButtonMappingPageIds::kLeftHanded, R::CheckBox, "Left-handed Mode"},
        {Surface::Mapping, ButtonMappingPageIds::kRow1Button, R::PushButton, nullptr, "Right Button"},
        {Surface::Mapping, ButtonMappingPageIds::kMiddleButton, R::PushButton, nullptr, "Middle Button"},
        {Surface::Mapping, ButtonMappingPageIds::kForwardButton, R::PushButton, nullptr, "Forward Button"},
        {Surface::Mapping, ButtonMappingPageIds::kBackButton, R::PushButton, nullptr, "Back Button"},
        {Surface::Mapping, ButtonMappingPageIds::kWheelUpButton, R::PushButton, nullptr, "Wheel Up"},
        {Surface::Mapping, ButtonMappingPageIds::kWheelDownButton, R::PushButton, nullptr, "Wheel Down"},

        {Surface::FixedCpi, FixedCpiDialogIds::kSeparateXY, R::CheckBox, "X/Y Settings"},
        {Surface::FixedCpi, FixedCpiDialogIds::kXSlider, R::Slider, "CPI X"},
        {Surface::FixedCpi, FixedCpiDialogIds::kXEdit, R::EditableText, "CPI X value"},
        {Surface::FixedCpi, FixedCpiDialogIds::kYSlider, R::Slider, "CPI Y"},
        {Surface::FixedCpi, FixedCpiDialogIds::kYEdit, R::EditableText, "CPI Y value"},
        {Surface::FixedCpi, FixedCpiDialogIds::kOk, R::PushButton, "OK"},

        {Surface::KeyboardKey, KeyboardKeyDialogIds::kShift, R::CheckBox, "SHIFT"},
        {Surface::KeyboardKey, KeyboardKeyDialogIds::kCtrl, R::CheckBox, "CTRL"},
        {Surface::KeyboardKey, KeyboardKeyDialogIds::kWin, R::CheckBox, "WIN"},
        {Surface::KeyboardKey, KeyboardKeyDialogIds::kAlt, R::CheckBox, "ALT"},
        {Surface::KeyboardKey, KeyboardKeyDialogIds::kOk, R::PushButton, "OK"},
    };
    // The four stage rows read alike: "CPI n" and its axes.
    for (size_t i = 0; i < kStageRows.size(); ++i) {
        static const std::array<std::array<std::string, 5>, 4> names = [] {
            std::array<std::array<std::string, 5>, 4> all;
            for (size_t n = 0; n < all.size(); ++n) {
                const std::string stage = "CPI " + std::to_string(n + 1);
                all[n] = {stage, stage + " X", stage + " X value", stage + " Y", stage + " Y value"};
            }
            return all;
        }();
        const StageRow& row = kStageRows[i];
        cases.push_back({Surface::Basic, row.radio, R::RadioButton, names[i][0].c_str()});
        cases.push_back({Surface::Basic, row.xSlider, R::Slider, names[i][1].c_str()});
        cases.push_back({Surface::Basic, row.xEdit, R::EditableText, names[i][2].c_str()});
        cases.push_back({Surface::Basic, row.ySlider, R::Slider, names[i][3].c_str()});
        cases.push_back({Surface::Basic, row.yEdit, R::EditableText, names[i][4].c_str()});
    }
    return cases;
}

QPlatformAccessibility* PlatformAccessibility() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration != nullptr ? integration->accessibility() : nullptr;
}
bool CanSwitchAccessibilityOn() {
    return PlatformAccessibility() != nullptr;
}
void SwitchAccessibility(bool on) {
    if (QPlatformAccessibility* platform = PlatformAccessibility())
        platform->setActive(on);
}

// Records what the window tells assistive technology, for as long as it lives; puts back the handler and
// the activity it found.
class AccessibleEventRecorder {
public:
    struct Event {
        QAccessible::Event type;
        QPointer<QObject> object;
        QAccessible::State changed;
        QVariant value;
    };

    // False where this build cannot switch accessibility on (see tests/CMakeLists.txt).
    static bool Available() { return CanSwitchAccessibilityOn(); }

    AccessibleEventRecorder() : m_wasActive(QAccessible::isActive()) {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&Record);
        // Qt tells no one of a change while no assistive technology listens; this stands in for one.
        SwitchAccessibility(true);
    }
    ~AccessibleEventRecorder() {
        SwitchAccessibility(m_wasActive);
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }
    AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
    AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

    std::vector<Event> events;

    std::vector<Event> For(const QObject* object, QAccessible::Event type) const {
        std::vector<Event> found;
        for (const Event& event : events) {
            if (event.object == object && event.type == type)
                found.push_back(event);
        }
        return found;
    }

private:
    static void Record(QAccessibleEvent* event) {
        Event recorded{event->type(), event->object(), {}, {}};
        if (event->type() == QAccessible::StateChanged)
            recorded.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        if (event->type() == QAccessible::ValueChanged)
            recorded.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        s_current->events.push_back(recorded);
    }

    static inline AccessibleEventRecorder* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive = false;
};

// The Fusion style, as desktops without a theme of their own draw Qt programs, with the palette the test
// found or, after Darken(), a dark one as the common dark themes set it: light text on dark grey, greyed-out
// text in mid grey. The style and the palette the test found come back when it goes.
class FusionDesktop {
public:
    FusionDesktop() : m_palette(QApplication::palette()), m_style(QApplication::style()->name()) {
        if (m_style.compare(kFusion, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QStyleFactory::create(kFusion));
    }
    ~FusionDesktop() {
        QApplication::setPalette(m_palette);
        if (QApplication::style()->name().compare(m_style, Qt::CaseInsensitive) != 0)
            QApplication::setStyle(QStyleFactory::create(m_style));
    }
    FusionDesktop(const FusionDesktop&) = delete;
    FusionDesktop& operator=(const FusionDesktop&) = delete;

    static void Darken() {
        QPalette dark;
        const QColor window(53, 53, 53);
        const QColor base(35, 35, 35);
        const QColor text(240, 240, 240);
        const QColor greyedOut(127, 127, 127);
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, text);
        dark.setColor(QPalette::Base, base);
        dark.setColor(QPalette::AlternateBase, window);
        dark.setColor(QPalette::ToolTipBase, base);
        dark.setColor(QPalette::ToolTipText, text);
        dark.setColor(QPalette::PlaceholderText, greyedOut);
        dark.setColor(QPalette::Text, text);
        dark.setColor(QPalette::Button, window);
        dark.setColor(QPalette::ButtonText, text);
        dark.setColor(QPalette::BrightText, Qt::red);
        dark.setColor(QPalette::Light, QColor(80, 80, 80));
        dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(QPalette::Mid, QColor(42, 42, 42));
        dark.setColor(QPalette::Dark, QColor(35, 35, 35));
        dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
        dark.setColor(QPalette::Link, QColor(42, 130, 218));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, greyedOut);
        dark.setColor(QPalette::Disabled, QPalette::Base, window);
        QApplication::setPalette(dark);
    }

private:
    static inline const QString kFusion = QStringLiteral("Fusion");
    QPalette m_palette;
    QString m_style;
};

// Where a control draws its text, in `window`'s coordinates; empty for a control that shows none.
QRect TextArea(QWidget* control, QWidget* window) {
    QRect area;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (!label->text().isEmpty())
            area = label->contentsRect();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (!button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement element = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                               : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                     : QStyle::SE_PushButtonContents;
            area = button->style()->subElementRect(element, &option, button);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (!edit->text().isEmpty() && qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr)
            area = edit->rect().adjusted(3, 3, -3, -3);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        area = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        area = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    }
    if (area.isEmpty())
        return {};
    return QRect(control->mapTo(window, area.topLeft()), area.size());
}

struct Reading {
    QString what;
    TextContrast::Measure measure;
};

// Contrast is that of the text's colour with its background. On a page rendered at one pixel per unit the
// round strokes of small digits ("0", "8") never cover a whole pixel, so no pixel shows the text colour; at
// twice the density, as on a high-resolution screen, every stroke does.
constexpr int kDensity = 2;

QImage RenderedTwiceAsDense(QWidget* window) {
    QPixmap pixmap(window->size() * kDensity);
    pixmap.setDevicePixelRatio(kDensity);
    window->render(&pixmap);
    return pixmap.toImage();
}

QRect Dense(const QRect& area) {
    return {area.topLeft() * kDensity, area.size() * kDensity};
}

// Every visible text of `window` as rendered by RenderedTwiceAsDense, with the tab captions.
std::vector<Reading> ReadTexts(QWidget* window, const QImage& image) {
    std::vector<Reading> readings;
    const auto describe = [](QWidget* control) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            text = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            text = combo->currentText();
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            text = box->title();
        return QStringLiteral("%1 \"%2\"%3")
            .arg(QString::fromLatin1(control->metaObject()->className()), text.left(30),
                 control->isEnabled() ? QString() : QStringLiteral(" (greyed out)"));
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const QRect area = TextArea(control, window);
        if (!area.isEmpty())
            readings.push_back({describe(control), TextContrast::Measured(image, Dense(area))});
    }
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i).adjusted(3, 3, -3, -3);
            readings.push_back(
                {QStringLiteral("tab \"%1\"%2")
                     .arg(tabs->tabText(i).trimmed(), tabs->isEnabled() ? QString() : " (greyed out)"),
                 TextContrast::Measured(image, Dense(QRect(tabs->mapTo(window, tab.topLeft()), tab.size())))});
        }
    }
    return readings;
}

// Saves what a test looked at when VEXIL_SHOTS_DIR names a directory.
void KeepShot(const QImage& image, const QString& name) {
    const QString directory = qEnvironmentVariable("VEXIL_SHOTS_DIR");
    if (!directory.isEmpty() && QDir().mkpath(directory))
        image.save(QDir(directory).filePath(name + QStringLiteral(".png")));
}

class AccessibilityTest : public WindowFixture<> {
protected:
    void SetUp() override { WatchSimulatedHotplug(); }

    QWidget* Page(int index) { return Tabs()->widget(index); }
    bool OnAPage(const QWidget* control) {
        for (int i = 0; i < kPageCount; ++i) {
            if (Page(i)->isAncestorOf(control))
                return true;
        }
        return false;
    }
    QRadioButton* Radio(int stage) { return FindControl<QRadioButton>(dialog->BasicPage(), kStageRows[stage].radio); }
    QComboBox* Polling() { return FindControl<QComboBox>(dialog->BasicPage(), BasicPageIds::kPollingRate); }
    int CheckedStage() {
        for (int i = 0; i < CSensorDlg::kStages; ++i) {
            if (Radio(i)->isChecked())
                return i;
        }
        return -1;
    }
};

// One table over every control the user can operate, on the four pages, the main window and the two
// dialogs of Button Mapping: its role, and what a reader hears it called. A control added without a name,
// or missing from the table, fails here.
TEST_F(AccessibilityTest, EveryControlHasItsRoleAndTheNameASightedUserReadsBesideIt) {
    Open();
    CFixedCPI fixedCpi;
    CKeyboard keyboardKey;
    const std::map<Surface, QWidget*> roots{{Surface::Main, dialog.get()},       {Surface::Basic, Page(0)},
                                            {Surface::Advanced, Page(1)},        {Surface::Buttons, Page(2)},
                                            {Surface::Mapping, Page(3)},         {Surface::FixedCpi, &fixedCpi},
                                            {Surface::KeyboardKey, &keyboardKey}};

    std::set<std::pair<Surface, int>> listed;
    for (const ControlCase& c : ExpectedControls()) {
        SCOPED_TRACE(std::string(SurfaceName(c.surface)) + " control " + std::to_string(c.id));
        listed.insert({c.surface, c.id});
        // Ids of operable controls are also carried by the labels beside them; a row for text is its label.
        QWidget* control = FindControlWidget(roots.at(c.surface), c.id, [&c](QWidget* w) {
            return (c.role == QAccessible::StaticText) == (qobject_cast<QLabel*>(w) != nullptr);
        });
        ASSERT_NE(control, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.role);
        if (c.name != nullptr) {
            EXPECT_EQ(SpokenName(iface), QString::fromUtf8(c.name));
        }
        if (c.label != nullptr) {
            EXPECT_EQ(LabelTexts(iface), QString::fromUtf8(c.label));
        }
    }

    // Nothing operable is left out of the table, and nothing operable, with an id or without, is nameless.
    for (const auto& [surface, root] : roots) {
        for (QWidget* control : root->findChildren<QWidget*>()) {
            if (surface == Surface::Main && OnAPage(control))
                continue; // listed with its page
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            if (iface == nullptr || !Interactive(iface->role()))
                continue;
            const int id = ControlIdOf(control);
            EXPECT_FALSE(SpokenName(iface).trimmed().isEmpty())
                << SurfaceName(surface) << ": " << control->metaObject()->className() << " " << id << " has no name";
            if (id != kNoControlId) {
                EXPECT_TRUE(listed.count({surface, id}) == 1)
                    << SurfaceName(surface) << ": control " << id << " is not in the table";
            }
        }
    }

    // The notice is too long to be read as a name each time: the box is named by its opening words and the
    // whole sentence is its description.
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(dialog->ButtonsPage()->AcknowledgeBox());
    EXPECT_EQ(notice->text(QAccessible::Description), dialog->ButtonsPage()->AcknowledgeBox()->text());
    // A list the user can type into has a text field of its own: it is named as its list is labelled.
    const std::pair<int, const char*> typedLists[] = {
        {MulticlickRows::kRows[0].spdtId, "Left Button Multiclick Filter SPDT"},
        {MulticlickRows::kRows[1].spdtId, "Right Button Multiclick Filter SPDT"}};
    for (const auto& [id, name] : typedLists) {
        auto* list = qobject_cast<QComboBox*>(FindControlWidget(Page(2), id));
        ASSERT_TRUE(list != nullptr && list->lineEdit() != nullptr) << id;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(list->lineEdit())->text(QAccessible::Name), QString(name));
    }
    // The colour swatches are named, and stay out of the Tab chain: the stage's radio button is the control.
    for (size_t i = 0; i < kStageRows.size(); ++i) {
        QWidget* swatch = FindControlWidget(Page(0), kStageRows[i].swatch);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Name),
                  QStringLiteral("CPI %1 colour").arg(i + 1));
        EXPECT_EQ(swatch->focusPolicy() & Qt::TabFocus, 0);
    }
}

// The line that says why the window is greyed out reads, to a screen reader, as what it shows, and stays
// out of the Tab chain; it sits in the version box without covering a control.
TEST_F(AccessibilityTest, TheAccessLineReadsAsItsTextAndCoversNothing) {
    mouse.RefuseConfigOpens(EACCES);
    Open();
    auto* line = FindControl<QLabel>(dialog.get(), MainDialogIds::kAccessProblem);
    ASSERT_FALSE(line->isHidden());
    const QString said = line->accessibleName();
    EXPECT_TRUE(said.contains(QStringLiteral("'vexilctl doctor'"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromStdString(mouse.ConfigPath()))) << said.toStdString();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(iface->text(QAccessible::Name), said);
    EXPECT_EQ(line->focusPolicy() & Qt::TabFocus, 0);
    // Every line of it fits: the label's height holds the wrapped text.
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    for (QWidget* other : dialog->findChildren<QWidget*>()) {
        if (other == line || other->parentWidget() != line->parentWidget() || other->isHidden() ||
            qobject_cast<QGroupBox*>(other) != nullptr)
            continue;
        EXPECT_FALSE(other->geometry().intersects(line->geometry()))
            << other->metaObject()->className() << " " << ControlIdOf(other);
    }
    mouse.RefuseConfigOpens(0);
}

// The four stage selectors are one choice: radio buttons, one exclusive group, the checked one reported as
// checked; the arrow keys still move the choice (and send it, as a click does).
TEST_F(AccessibilityTest, StageSelectorsAreOneGroupOfRadioButtonsTheArrowKeysMove) {
    MouseSettings stored = Defaults();
    stored.cpiStageCount = 4;
    stored.activeCpiStage = 1;
    mouse.SetMemory(ImageOf(stored));
    Open();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));

    QButtonGroup* group = Radio(0)->group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    EXPECT_EQ(group->buttons().size(), CSensorDlg::kStages);
    for (int i = 0; i < CSensorDlg::kStages; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Radio(i)->group(), group);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Radio(i));
        EXPECT_EQ(iface->role(), QAccessible::RadioButton);
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_EQ(iface->state().checked, i == 1);
    }

    Radio(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Radio(1), Qt::Key_Down);
    EXPECT_EQ(CheckedStage(), 2);
    EXPECT_TRUE(Radio(2)->hasFocus());
    EXPECT_EQ(Decoded(mouse.Memory()).activeCpiStage, 2);
    QTest::keyClick(Radio(2), Qt::Key_Up);
    EXPECT_EQ(CheckedStage(), 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Radio(1))->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Radio(2))->state().checked);
}

// What the keyboard did before the pages had names it still does: Space ticks a box, the arrow keys move a
// slider (its box follows), Ctrl+Tab and Ctrl+Shift+Tab switch pages.
TEST_F(AccessibilityTest, TheKeyboardStillTicksMovesAndSwitchesPages) {
    Open();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));

    auto* angleSnapping = FindControl<QCheckBox>(Page(0), BasicPageIds::kAngleSnapping);
    const bool ticked = angleSnapping->isChecked();
    angleSnapping->setFocus(Qt::TabFocusReason);
    QTest::keyClick(angleSnapping, Qt::Key_Space);
    EXPECT_NE(angleSnapping->isChecked(), ticked);
    EXPECT_EQ(g_workSettings.angleSnapping, ticked ? 0 : 1);
    EXPECT_TRUE(Apply()->isEnabled());

    auto* slider = FindControl<QSlider>(Page(0), kStageRows[0].xSlider);
    auto* box = FindControl<QLineEdit>(Page(0), kStageRows[0].xEdit);
    const QString before = box->text();
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_NE(box->text(), before);

    QTest::keyClick(slider, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    auto* motionSync = FindControl<QCheckBox>(Page(1), AdvancedSensorPageIds::kMotionSync);
    motionSync->setFocus(Qt::TabFocusReason);
    QTest::keyClick(motionSync, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Tabs()->currentIndex(), 0);
}

// A stage or rate chosen with the mouse's own buttons changes the window where the user may not be looking:
// the radio button says it is now checked (and the one before that it is not), the list that it holds another
// value. Orca speaks both for the control that has the focus: a checked-state change and, for a list, the
// name and selection change that Qt sends for a value change. "APPLY" lighting up is a state change too.
TEST_F(AccessibilityTest, ChangesMadeOnTheMouseAreToldToAssistiveTechnology) {
    ASSERT_TRUE(AccessibleEventRecorder::Available()) << "the platform offers no accessibility to switch on";
    Open();
    AccessibleEventRecorder recorder;
    const int stageBefore = CheckedStage();
    mouse.PressCpiButton();
    const int stageNow = Decoded(mouse.Memory()).activeCpiStage;
    ASSERT_NE(stageNow, stageBefore);
    ASSERT_TRUE(PumpUntil([&] { return CheckedStage() == stageNow; }));

    const auto checkedNow = recorder.For(Radio(stageNow), QAccessible::StateChanged);
    ASSERT_FALSE(checkedNow.empty());
    EXPECT_TRUE(checkedNow.back().changed.checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Radio(stageNow))->state().checked);
    const auto uncheckedBefore = recorder.For(Radio(stageBefore), QAccessible::StateChanged);
    ASSERT_FALSE(uncheckedBefore.empty());
    EXPECT_TRUE(uncheckedBefore.back().changed.checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Radio(stageBefore))->state().checked);

    const QString rateBefore = Polling()->currentText();
    mouse.PressPollingButton();
    ASSERT_TRUE(PumpUntil([&] { return Polling()->currentText() != rateBefore; }));
    const auto rate = recorder.For(Polling(), QAccessible::ValueChanged);
    ASSERT_FALSE(rate.empty());
    EXPECT_EQ(rate.back().value.toString(), Polling()->currentText());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Polling())->text(QAccessible::Value), Polling()->currentText());

    // An edit on the page lights "APPLY": really enabled, and said so.
    QAccessibleInterface* apply = QAccessible::queryAccessibleInterface(Apply());
    ASSERT_TRUE(apply->state().disabled);
    recorder.events.clear();
    g_workSettings.lodCode = g_workSettings.lodCode == 1 ? 2 : 1;
    CheckForChanges();
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_FALSE(apply->state().disabled);
    const auto lit = recorder.For(Apply(), QAccessible::StateChanged);
    ASSERT_FALSE(lit.empty());
    EXPECT_TRUE(lit.back().changed.disabled);
}

// Tab goes through each page in the order of its layout table, row by row, and the control that has the
// focus looks different from how it looks without it, so a keyboard user always sees where it is: drawn by
// Fusion, on a light palette and on a dark one.
TEST_F(AccessibilityTest, TabFollowsEachPagesTableAndTheFocusIsAlwaysVisible) {
    FusionDesktop desktop;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (dark)
            FusionDesktop::Darken();
        Open();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        const std::array<std::span<const DialogControl>, kPageCount> tables{
            kBasicPageControls, kAdvancedSensorPageControls, kButtonsPageControls, kButtonMappingPageControls};
        // A radio group is one stop for Tab, where its first button stands; the arrow keys move inside it.
        constexpr int kRadioGroupStop = -2;
        const auto stop = [](QWidget* control) {
            return qobject_cast<QRadioButton*>(control) != nullptr ? kRadioGroupStop : ControlIdOf(control);
        };

        for (int page = 0; page < kPageCount; ++page) {
            SCOPED_TRACE(page);
            Tabs()->setCurrentIndex(page);
            std::vector<int> expected;
            QWidget* first = nullptr;
            for (const DialogControl& entry : tables[page]) {
                QWidget* control =
                    FindControlWidget(Page(page), entry.id, [](QWidget* w) { return !qobject_cast<QLabel*>(w); });
                if (entry.id == kNoControlId || control == nullptr || !control->isVisible() || !control->isEnabled() ||
                    (control->focusPolicy() & Qt::TabFocus) == 0)
                    continue;
                if (stop(control) == kRadioGroupStop &&
                    std::find(expected.begin(), expected.end(), kRadioGroupStop) != expected.end())
                    continue;
                expected.push_back(stop(control));
                if (first == nullptr)
                    first = control;
            }
            ASSERT_NE(first, nullptr);

            // As if Tab had brought the focus there: the window then shows focus frames.
            first->setFocus(Qt::TabFocusReason);
            dialog->setAttribute(Qt::WA_KeyboardFocusChange);
            std::vector<int> visited;
            while (QWidget* focus = QApplication::focusWidget()) {
                if (!Page(page)->isAncestorOf(focus) || visited.size() > expected.size())
                    break;
                visited.push_back(stop(focus));
                const QRect area(focus->mapTo(dialog.get(), QPoint(0, 0)), focus->size());
                const QImage focused = dialog->grab(area).toImage();
                QTest::keyClick(focus, Qt::Key_Tab);
                if (QApplication::focusWidget() == focus)
                    break;
                EXPECT_NE(dialog->grab(area).toImage(), focused)
                    << focus->metaObject()->className() << " " << ControlIdOf(focus) << " shows no focus";
            }
            EXPECT_EQ(visited, expected);
        }

        // Around the window: "Factory Reset", the tabs, the shown page, then "Profiles" and "APPLY" below it.
        g_workSettings.lodCode = g_workSettings.lodCode == 1 ? 2 : 1;
        CheckForChanges();
        ASSERT_TRUE(Apply()->isEnabled());
        Tabs()->setCurrentIndex(0);
        QPushButton* reset = FindControl<QPushButton>(dialog.get(), MainDialogIds::kFactoryReset);
        reset->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> round{reset};
        for (int presses = 0; presses < 100; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == reset)
                break;
            round.push_back(QApplication::focusWidget());
        }
        ASSERT_GE(round.size(), 5u);
        EXPECT_NE(qobject_cast<QTabBar*>(round[1]), nullptr);
        EXPECT_TRUE(Page(0)->isAncestorOf(round[2]));
        EXPECT_TRUE(Page(0)->isAncestorOf(round[round.size() - 3]));
        EXPECT_EQ(round[round.size() - 2], FindControl<QPushButton>(dialog.get(), MainDialogIds::kProfiles));
        EXPECT_EQ(round.back(), Apply());
    }
}

// On the light palette and on a dark one every text on every page reads at 4.5:1 or better, the greyed-out
// ones (no mouse, locked filters, "APPLY" with nothing to write) included. The tool keeps the greyed-out text
// readable as it does when it runs, and follows the desktop to the dark palette.
TEST_F(AccessibilityTest, EveryTextReadsOnALightAndADarkPaletteAlsoGreyedOut) {
    FusionDesktop desktop;
    const ReadablePalette readable;
    const auto expectReadable = [](QWidget* window, const QString& shot) {
        SCOPED_TRACE(shot.toStdString());
        const QImage image = RenderedTwiceAsDense(window);
        KeepShot(image, shot);
        const std::vector<Reading> readings = ReadTexts(window, image);
        EXPECT_FALSE(readings.empty());
        for (const Reading& reading : readings) {
            EXPECT_GE(reading.measure.ratio, kMinimumTextContrast)
                << reading.what.toStdString() << " reads at " << reading.measure.ratio << ":1 (text #" << std::hex
                << reading.measure.text << " on #" << reading.measure.background << ")" << std::dec;
        }
    };
    for (const bool dark : {false, true}) {
        if (dark)
            FusionDesktop::Darken();
        const QString palette = dark ? QStringLiteral("dark") : QStringLiteral("light");
        Open();
        dialog->show();
        for (const bool withMouse : {true, false}) {
            dialog->EnableDeviceControls(withMouse);
            if (withMouse)
                Apply()->setEnabled(false);
            for (int page = 0; page < kPageCount; ++page) {
                Tabs()->setCurrentIndex(page);
                expectReadable(
                    dialog.get(),
                    QStringLiteral("%1-page%2%3").arg(palette).arg(page).arg(withMouse ? "" : "-greyed-out"));
            }
        }
        // The mouse closed to this user: greyed out, with the line that says why.
        mouse.RefuseConfigOpens(EACCES);
        Open();
        dialog->show();
        const QLabel* line = FindControl<QLabel>(dialog.get(), MainDialogIds::kAccessProblem);
        EXPECT_TRUE(line->isVisible());
        expectReadable(dialog.get(), palette + QStringLiteral("-access-line"));
        mouse.RefuseConfigOpens(0);
        CFixedCPI fixedCpi;
        fixedCpi.show();
        expectReadable(&fixedCpi, palette + QStringLiteral("-fixed-cpi"));
        CKeyboard keyboardKey;
        keyboardKey.show();
        expectReadable(&keyboardKey, palette + QStringLiteral("-keyboard-key"));
        // The polling rate check, while it measures the simulated mouse and once it has.
        dialog->EnableDeviceControls(true);
        FindControl<QPushButton>(dialog->BasicPage(), BasicPageIds::kCheckPollingRate)->click();
        PollingRateCheckWindow* check = dialog->PollingRateCheck();
        ASSERT_NE(check, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return check->Stats().Measured() && check->RatePoints().size() >= 5; }, 10000));
        expectReadable(check, palette + QStringLiteral("-rate-check-during"));
        check->Stop();
        expectReadable(check, palette + QStringLiteral("-rate-check-after"));
        check->close();
    }
}

} // namespace
