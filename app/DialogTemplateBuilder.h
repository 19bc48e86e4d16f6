#pragma once

#include "DialogTemplates.h"

#include <QFont>
#include <QIcon>
#include <QRect>

#include <functional>
#include <map>

class QDialog;
class QWidget;

namespace korvelun {

// Pixels per dialog unit of one font: x·baseX/4 and y·baseY/8, rounded as
// MulDiv rounds, so the layout keeps its proportions with any font.
struct DialogUnits {
    int baseX = 0; // average character width of the font
    int baseY = 0; // character height of the font

    static DialogUnits ofFont(const QFont& font);
    int toPixelsX(int x) const;
    int toPixelsY(int y) const;
    QRect toPixels(int x, int y, int w, int h) const;
};

// (a·b)/c rounded half away from zero, as the dialog manager rounds.
int mulDivRounded(int a, int b, int c);

// The font the dialogs are laid out and drawn with: the template's font does
// not exist on Linux, so the application's own font stands in for it.
QFont dialogFont();

// The program's icon, drawn from the embedded SVG picture.
QIcon applicationIcon();

// Creates the controls of a dialog template as children of a dialog: the
// controls sit directly on the dialog (group boxes are frames only), in
// template order, which is also the tab order.
class DialogTemplateBuilder {
public:
    // Creates the widget of a custom control (the layer table); the builder
    // parents and places it.
    using CustomControlFactory = std::function<QWidget*(const DialogControl& control)>;

    explicit DialogTemplateBuilder(const DialogTemplate& dialogTemplate);

    // Sets font, caption and fixed size of the dialog and creates its
    // controls. Controls with id -1 are not in the returned map; neither is
    // a custom control for which the factory gave no widget.
    const std::map<int, QWidget*>& build(QDialog& dialog, const CustomControlFactory& factory = {});

    QWidget* control(int id) const;
    template <class T> T* control(int id) const { return qobject_cast<T*>(control(id)); }
    const std::map<int, QWidget*>& controls() const { return controls_; }
    DialogUnits units() const { return units_; }

private:
    const DialogTemplate& template_;
    DialogUnits units_;
    std::map<int, QWidget*> controls_;
};

} // namespace korvelun
