#pragma once

#include "controls/DialogTemplate.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

// Dialog units scale a layout with its font: one horizontal unit is a quarter of the font's average
// character width, one vertical unit an eighth of its height.
struct DialogBaseUnits {
    int avgCharWidth = 0;
    int charHeight = 0;
    bool operator==(const DialogBaseUnits&) const = default;
};

// a * b / c rounded half away from zero, in 64-bit; -1 when c is 0 (the classic MulDiv contract).
int MulDiv(int a, int b, int c);
// The average width of the 52 letters A-Z a-z, from the pixel width of the whole string, rounded the way
// dialog managers have always rounded it.
int AverageCharWidth(int extentOf52Letters);
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The layouts were drawn for "MS Shell Dlg" 8 pt, which Linux lacks; Liberation Sans has the same metrics.
// Falls back to the default sans font when it is not installed.
QFont DialogFont();

// The one mapping from dialog units to pixels. Each of x, y, width and height is scaled on its own.
QRect MapDialogRect(const QRect& dialogUnits, const DialogBaseUnits& units);

// Control ids: every control carries its id in the dynamic property "controlId".
inline constexpr char kControlIdProperty[] = "controlId";
void SetControlId(QObject* control, int id);
// kNoControlId when the object carries none.
int ControlIdOf(const QObject* control);

// Nearest first: the root's own children before their children, so a window's control wins over a page
// control that happens to share its id. Returns the first match that is a T.
QWidget* FindControlWidget(QWidget* root, int id, const std::function<bool(QWidget*)>& accept = {});
template <class T> T* FindControl(QWidget* root, int id) {
    return qobject_cast<T*>(FindControlWidget(root, id, [](QWidget* w) { return qobject_cast<T*>(w) != nullptr; }));
}

// Lets a page create its own widget class for an entry (an owner-drawn label, say). Returning nullptr
// leaves the entry to the builder's default widget for its kind.
using ControlFactory = std::function<QWidget*(const DialogControl& entry, QWidget* parent)>;

// Sets the dialog font, the template's client size and caption on window, then creates the template's
// controls in it and gives them the template's accessible names, descriptions and labels. Every text goes
// through the translation under the template's textContext; a list's items are translated one by one.
// Returns the controls in template order.
std::vector<QWidget*> BuildDialog(QWidget* window, const DialogTemplate& tmpl, const ControlFactory& custom = {});
// Only the controls, inside an already set-up parent. Their texts are translated under textContext ("": as
// written).
std::vector<QWidget*> BuildControls(QWidget* parent, std::span<const DialogControl> entries,
                                    const ControlFactory& custom = {}, const char* textContext = "");
// A template text as the user reads it: translated under context, or as written when context is "".
QString TemplateText(const char* context, const char* text);
// Positions one control from its template entry, with the base units of its parent's font.
void PlaceControl(QWidget* control, const DialogControl& entry);
