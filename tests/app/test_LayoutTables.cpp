#include "app/MainDialogTemplate.h"
#include "controls/DialogTemplate.h"
#include "pages/AdvancedSensorPageTemplate.h"
#include "pages/BasicPageTemplate.h"
#include "pages/ButtonMappingPageTemplate.h"
#include "pages/ButtonsPageTemplate.h"
#include "pages/FixedCpiDialogTemplate.h"
#include "pages/KeyboardKeyDialogTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <set>

// The slips a hand-written layout table invites, none of which the builder stops: an id given twice (the
// window then finds and wires only the first), a control outside the client area (cut off), and a screen
// reader row whose control or label is not in the table (only a warning in the log, and the control goes
// unnamed).

namespace {

struct LayoutCase {
    const char* name;
    const DialogTemplate& layout;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, EachIdOnceAndEveryControlInsideTheClientArea) {
    const DialogTemplate& layout = GetParam().layout;
    ASSERT_FALSE(layout.controls.empty());
    std::set<int> seen;
    for (const DialogControl& entry : layout.controls) {
        SCOPED_TRACE(std::string(entry.text) + " " + std::to_string(entry.id));
        if (entry.id != kNoControlId) {
            EXPECT_TRUE(seen.insert(entry.id).second) << "id given twice";
        }
        EXPECT_GE(entry.x, 0);
        EXPECT_GE(entry.y, 0);
        EXPECT_GT(entry.w, 0);
        EXPECT_GT(entry.h, 0);
        EXPECT_LE(entry.x + entry.w, layout.width);
        EXPECT_LE(entry.y + entry.h, layout.height);
    }
}

TEST_P(LayoutTable, ScreenReaderRowsNameControlsAndLabelsOfTheSameTable) {
    const DialogTemplate& layout = GetParam().layout;
    std::set<int> named;
    for (const AccessibleText& text : layout.accessibleTexts) {
        SCOPED_TRACE(text.id);
        EXPECT_TRUE(named.insert(text.id).second) << "control named twice";
        const auto entry = std::find_if(layout.controls.begin(), layout.controls.end(),
                                        [&](const DialogControl& e) { return e.id == text.id; });
        ASSERT_NE(entry, layout.controls.end()) << "no such control in the table";
        for (const char* label : text.labels) {
            if (label == nullptr)
                continue;
            // The label stands before the control, as a reader meets it.
            EXPECT_TRUE(std::any_of(layout.controls.begin(), entry,
                                    [&](const DialogControl& e) {
                                        return e.kind == ControlKind::StaticText && std::strcmp(e.text, label) == 0;
                                    }))
                << "no static text \"" << label << "\" before the control";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Window, LayoutTable,
                         ::testing::Values(LayoutCase{"Main", kMainDialogTemplate},
                                           LayoutCase{"Basic", kBasicPageTemplate},
                                           LayoutCase{"AdvancedSensor", kAdvancedSensorPageTemplate},
                                           LayoutCase{"Buttons", kButtonsPageTemplate},
                                           LayoutCase{"ButtonMapping", kButtonMappingPageTemplate},
                                           LayoutCase{"FixedCpi", kFixedCpiDialogTemplate},
                                           LayoutCase{"KeyboardKey", kKeyboardKeyDialogTemplate}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
