#include "app/CUpdaterDlg.h"
#include "app/ProfilesMenu.h"
#include "app/SimulatedMouseWindow.h"
#include "app/TrayLink.h"
#include "controls/DialogBuilder.h"
#include "l10n/Translations.h"
#include "pages/CFixedCPI.h"
#include "pages/CKeyboard.h"
#include "pages/CMouseSet.h"
#include "ratecheck/PollingRateCheckWindow.h"
#include "rules/ButtonActions.h"
#include "tests/app/WindowFixture.h"
#include "tests/l10n/TsFile.h"
#include "tray/TrayIcon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>

// Every page, dialog and menu of the tool in every language, drawn offscreen: a translated text must fit its
// control (not cut off, not elided, not run into the next control) as the English one does, in the same
// place and size, and no text may be left in English where the language has it translated.

namespace {

// How much room a text needs in its control and how much it has, in pixels.
struct Room {
    int need = 0;
    int have = 0;
    QString text;
};

// The widget's path for messages and for matching the same control across languages: the surface, then
// control ids (or class names) from the top.
QString PathOf(const QString& surface, const QWidget* widget, const QWidget* root) {
    QStringList parts;
    for (const QWidget* w = widget; w != nullptr && w != root; w = w->parentWidget()) {
        const int id = ControlIdOf(w);
        QString part = id != kNoControlId ? QString::number(id) : QString::fromLatin1(w->metaObject()->className());
        if (id == kNoControlId && w->parentWidget() != nullptr) {
            // Siblings without ids, told apart by their place among the siblings of their class.
            int index = 0;
            for (const QObject* sibling : w->parentWidget()->children()) {
                if (sibling == w)
                    break;
                if (sibling->metaObject() == w->metaObject())
                    ++index;
            }
            part += QLatin1Char('#') + QString::number(index);
        }
        parts.prepend(part);
    }
    return surface + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QSize TextSize(const QWidget* widget, const QString& text) {
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// What one survey of the surfaces saw.
struct Survey {
    std::map<QString, Room> rooms;    // path (+ item) -> room
    std::set<QString> overlaps;       // "path | path" of sibling controls whose texts run into each other
    std::map<QString, QString> shown; // text -> where it was seen first

    void Text(const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty())
            shown.emplace(text, where);
    }
    void Measure(const QString& where, int need, int have, const QString& text) { rooms[where] = {need, have, text}; }

    // The rectangle a control's text takes, in its parent's coordinates; empty for a control without text.
    static QRect TextRect(const QWidget* w) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty() || label->wordWrap())
                return label->text().isEmpty() ? QRect() : label->geometry();
            // Where the text is drawn: beyond the label's edges when it is too long for it.
            return QStyle::alignedRect(label->layoutDirection(), label->alignment(), TextSize(label, label->text()),
                                       label->contentsRect())
                .translated(label->pos());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            return button->text().isEmpty() ? QRect() : button->geometry();
        return {};
    }

    void Widget(const QString& surface, QWidget* root) {
        Text(surface, root->windowTitle());
        const QList<QWidget*> all = root->findChildren<QWidget*>();
        for (QWidget* w : all) {
            if (!w->isVisibleTo(root) || w->isWindow())
                continue;
            const QString path = PathOf(surface, w, root);
            Text(path, w->toolTip());
            Text(path, w->accessibleName());
            Text(path, w->accessibleDescription());
            Control(path, w);
        }
        // Sibling controls whose texts run into each other, or a text that runs out of its parent.
        for (QWidget* w : all) {
            const QRect text = TextRect(w);
            if (text.isEmpty() || !w->isVisibleTo(root) || w->isWindow())
                continue;
            const QString path = PathOf(surface, w, root);
            if (!QRect(QPoint(0, 0), w->parentWidget()->size()).contains(text))
                overlaps.insert(path + QStringLiteral(" | the edge of its parent"));
            for (QObject* object : w->parentWidget()->children()) {
                auto* other = qobject_cast<QWidget*>(object);
                if (other == nullptr || other == w || !other->isVisibleTo(root) || other->isWindow() ||
                    qobject_cast<QGroupBox*>(other) != nullptr || qobject_cast<QTabBar*>(other) != nullptr)
                    continue;
                if (text.intersects(other->geometry()))
                    overlaps.insert(path + QStringLiteral(" | ") + PathOf(surface, other, root));
            }
        }
    }

    void Control(const QString& path, QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Text(path, label->text());
            if (label->text().isEmpty())
                return;
            if (label->wordWrap())
                Measure(path + QStringLiteral(" (height)"), label->heightForWidth(label->width()), label->height(),
                        label->text());
            else
                Measure(path, label->sizeHint().width(), label->width(), label->text());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            Text(path, button->text());
            if (!button->text().isEmpty())
                Measure(path, ButtonTextNeed(button, button->text()), ButtonTextRoom(button), button->text());
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            Text(path, box->text());
            Check(path, box, QStyle::SE_CheckBoxContents);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            Text(path, radio->text());
            Check(path, radio, QStyle::SE_RadioButtonContents);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            Text(path, group->title());
            if (!group->title().isEmpty())
                // The frame's caption, with the room the style keeps on both sides of it.
                Measure(path, TextSize(group, group->title()).width() + 2 * 8, group->width(), group->title());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            for (int i = 0; i < combo->count(); ++i) {
                Text(path, combo->itemText(i));
                Measure(path + QStringLiteral(" item ") + QString::number(i),
                        combo->fontMetrics().horizontalAdvance(combo->itemText(i)), room, combo->itemText(i));
            }
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                Text(path, bar->tabText(i));
                Text(path, bar->tabToolTip(i));
            }
            // The tabs fit side by side without being elided or scrolled: the last one ends inside the bar.
            const QRect last = bar->tabRect(bar->count() - 1);
            Measure(path, last.right() + 1, bar->width(), bar->tabText(bar->count() - 1));
            for (int i = 0; i < bar->count(); ++i) {
                const int need = TextSize(bar, bar->tabText(i)).width() +
                                 bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
                Measure(path + QStringLiteral(" tab ") + QString::number(i), need, bar->tabRect(i).width(),
                        bar->tabText(i));
            }
        }
    }

    // A check box or radio button: its text beside the indicator; a wrapping one, its lines in its height.
    void Check(const QString& path, QAbstractButton* button, QStyle::SubElement contents) {
        if (button->text().isEmpty())
            return;
        if (button->sizePolicy().hasHeightForWidth()) {
            Measure(path + QStringLiteral(" (height)"), button->heightForWidth(button->width()), button->height(),
                    button->text());
            return;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        Measure(path, TextSize(button, button->text()).width(), room.width(), button->text());
    }

    static int ButtonTextRoom(QPushButton* button) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    static int ButtonTextNeed(QPushButton* button, const QString& text) {
        int need = TextSize(button, text).width();
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        if (button->menu() != nullptr)
            need += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        return need;
    }

    void Menu(const QString& surface, QMenu* menu) {
        Text(surface, menu->title());
        menu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        const QScreen* screen = menu->screen();
        Measure(surface + QStringLiteral(" (width)"), menu->sizeHint().width(),
                screen != nullptr ? screen->availableGeometry().width() : 1024, menu->title());
        for (QAction* action : menu->actions()) {
            Text(surface, action->text());
            Text(surface, action->toolTip() == action->text().remove(QLatin1Char('&')) ? QString() : action->toolTip());
            if (QMenu* sub = action->menu())
                Menu(surface + QLatin1Char('/') + sub->title(), sub);
        }
        menu->hide();
    }
};

// The writing a language needs a font for: without one its texts draw as empty boxes, and what they need
// cannot be measured.
QFontDatabase::WritingSystem WritingSystemOf(const QString& language) {
    if (language == QLatin1String("zh_CN"))
        return QFontDatabase::SimplifiedChinese;
    if (language == QLatin1String("ja"))
        return QFontDatabase::Japanese;
    if (language == QLatin1String("ko"))
        return QFontDatabase::Korean;
    if (language == QLatin1String("ru") || language == QLatin1String("uk"))
        return QFontDatabase::Cyrillic;
    return QFontDatabase::Latin;
}

std::vector<std::string> Languages() {
    std::vector<std::string> codes;
    for (const QString& code : Translations::Available())
        codes.push_back(code.toStdString());
    return codes;
}

class TextsFitTest : public WindowFixture<>, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        WindowFixture<>::TearDown();
        Translations::Load(QString());
    }

    QWidget* Page(int index) { return Tabs()->widget(index); }

    // Every surface the user meets, in the language loaded now.
    Survey SurveyEverything() {
        Survey survey;
        EXPECT_TRUE(StartWindow());
        dialog->show();
        for (int page = 0; page < Tabs()->count(); ++page) {
            Tabs()->setCurrentIndex(page);
            QCoreApplication::processEvents();
            survey.Widget(QStringLiteral("window, page %1").arg(page), dialog.get());
        }
        // Every caption the mapping page's buttons can show, in each of them.
        auto* mapping = Page(3)->findChild<CMouseSet*>();
        if (mapping == nullptr)
            mapping = qobject_cast<CMouseSet*>(Page(3));
        EXPECT_NE(mapping, nullptr);
        if (mapping != nullptr) {
            for (int id = 1039; id <= 1044; ++id) {
                QPushButton* button = mapping->RowButton(id);
                if (button == nullptr)
                    continue;
                for (const AssignableAction& action : AssignableActions()) {
                    if (action.caption == nullptr)
                        continue;
                    const QString caption = QCoreApplication::translate("ButtonActions", action.caption);
                    survey.Measure(QStringLiteral("mapping button %1 caption %2").arg(id).arg(action.commandId),
                                   Survey::ButtonTextNeed(button, caption), Survey::ButtonTextRoom(button), caption);
                }
            }
            survey.Menu(QStringLiteral("button menu"), mapping->Menu());
            survey.Menu(QStringLiteral("CPI menu"), mapping->CpiMenu());
        }
        if (dialog->Profiles() != nullptr)
            survey.Menu(QStringLiteral("profiles menu"), dialog->Profiles()->Menu());
        {
            TrayLink link(*dialog);
            TrayIcon icon(link, QDBusConnection(QStringLiteral("no bus")));
            survey.Menu(QStringLiteral("tray menu"), icon.Menu());
            survey.Text(QStringLiteral("tray tooltip"), TrayIcon::ToolTipFor(true, g_deviceSettings));
            survey.Text(QStringLiteral("tray tooltip"), TrayIcon::ToolTipFor(false, g_deviceSettings));
        }
        dialog->OpenPollingRateCheck();
        if (PollingRateCheckWindow* check = dialog->PollingRateCheck()) {
            QCoreApplication::processEvents();
            survey.Widget(QStringLiteral("rate check"), check);
            check->close();
        }
        {
            SimulatedMouseWindow window(mouse, dialog.get());
            window.show();
            QCoreApplication::processEvents();
            survey.Widget(QStringLiteral("simulated mouse"), &window);
        }
        {
            CFixedCPI fixedCpi;
            fixedCpi.show();
            survey.Widget(QStringLiteral("FIXED CPI"), &fixedCpi);
            CKeyboard keyboardKey;
            keyboardKey.show();
            survey.Widget(QStringLiteral("KEYBOARD KEY"), &keyboardKey);
        }
        dialog->hide();

        // The window greyed out for want of access: the line that says why, in the version box.
        mouse.RefuseConfigOpens(EACCES);
        EXPECT_TRUE(StartWindow());
        dialog->show();
        QCoreApplication::processEvents();
        survey.Widget(QStringLiteral("window without access"), dialog.get());
        dialog->hide();
        mouse.RefuseConfigOpens(0);

        // And without a mouse.
        mouse.Unplug();
        EXPECT_TRUE(StartWindow());
        dialog->show();
        QCoreApplication::processEvents();
        survey.Widget(QStringLiteral("window without a mouse"), dialog.get());
        dialog->hide();
        mouse.PlugIn();
        return survey;
    }
};

// The survey reaches every surface it names, with the controls on it: a page or dialog it stopped seeing
// would pass every language unchecked.
TEST_F(TextsFitTest, TheSurveyMeasuresEverySurface) {
    ASSERT_TRUE(Translations::Load(QString()));
    const Survey english = SurveyEverything();
    std::map<QString, int> measured;
    for (const auto& [where, room] : english.rooms)
        ++measured[where.section(QLatin1Char('/'), 0, 0).section(QLatin1String(" ("), 0, 0)];
    const std::map<QString, int> atLeast{
        {QStringLiteral("window, page 0"), 40},
        {QStringLiteral("window, page 1"), 20},
        {QStringLiteral("window, page 2"), 20},
        {QStringLiteral("window, page 3"), 20},
        {QStringLiteral("window without access"), 40},
        {QStringLiteral("window without a mouse"), 40},
        {QStringLiteral("FIXED CPI"), 3},
        {QStringLiteral("KEYBOARD KEY"), 5},
        {QStringLiteral("rate check"), 2},
        {QStringLiteral("simulated mouse"), 3},
        {QStringLiteral("button menu"), 1},
        {QStringLiteral("CPI menu"), 1},
        {QStringLiteral("profiles menu"), 1},
        {QStringLiteral("tray menu"), 1},
    };
    for (const auto& [surface, least] : atLeast)
        EXPECT_GE(measured[surface], least) << surface.toStdString();
    EXPECT_GT(english.shown.size(), 150u);
}

TEST_P(TextsFitTest, EveryTranslatedTextFitsWhereTheEnglishOneDoes) {
    const QString language = QString::fromStdString(GetParam());
    ASSERT_FALSE(QFontDatabase::families(WritingSystemOf(language)).isEmpty())
        << "no font on this machine writes " << language.toStdString()
        << ": its texts cannot be measured (make deps installs the fonts)";
    ASSERT_TRUE(Translations::Load(QString()));
    const Survey english = SurveyEverything();
    ASSERT_TRUE(Translations::Load(language));
    Translations::Install(*qApp);
    const Survey translated = SurveyEverything();

    int misfits = 0;
    for (const auto& [where, room] : translated.rooms) {
        if (room.need <= room.have)
            continue;
        // Where the English text needs more than its control has, the translation may need as much.
        const auto it = english.rooms.find(where);
        if (it != english.rooms.end() && room.need <= it->second.need)
            continue;
        ++misfits;
        ADD_FAILURE() << language.toStdString() << ": " << where.toStdString() << ": \"" << room.text.toStdString()
                      << "\" needs " << room.need << " px, has " << room.have;
    }
    for (const QString& overlap : translated.overlaps) {
        if (english.overlaps.count(overlap) == 0)
            ADD_FAILURE() << language.toStdString() << ": runs into: " << overlap.toStdString();
    }

    // Nothing left in English: no text shown is the English source of a message the language translates.
    const TsFile ts = ReadTsFile(QStringLiteral(VEXIL_TRANSLATIONS_DIR "/vexil_%1.ts").arg(language));
    ASSERT_FALSE(ts.messages.empty());
    std::set<QString> translations;
    for (const TsMessage& message : ts.messages)
        translations.insert(message.translation);
    for (const auto& [text, where] : translated.shown) {
        for (const TsMessage& message : ts.messages) {
            if (QString::fromUtf8(message.source) == text && message.translation != text &&
                translations.count(text) == 0) {
                ADD_FAILURE() << language.toStdString() << ": " << where.toStdString() << " shows \""
                              << text.toStdString() << "\" in English";
                break;
            }
        }
    }
    Translations::Load(QString());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFitTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
