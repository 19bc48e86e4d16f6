#pragma once

#include <string>
#include <vector>

namespace korvelun {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    StaticText,
    GroupBox,
    Edit,
    CustomControl,
    Icon,
};

enum class TextAlignment { Left, Centre, Right };

// Edit styles of the templates; positions and sizes are in dialog units.
struct EditStyle {
    bool border = false;
    bool autoScroll = false;
    bool centred = false;
    int maxLength = 0; // characters the edit accepts; 0: no limit of its own
};

struct DialogControl {
    int id = -1; // -1: a control the program never addresses
    ControlKind kind = ControlKind::StaticText;
    std::string text; // UTF-8, line breaks as written in the template
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    TextAlignment alignment = TextAlignment::Left; // static texts only
    EditStyle edit;                                // edits only
    std::string objectName;
    std::string accessibleName; // edits and the layer table only
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int w = 0;
    int h = 0;
    std::string fontName;
    int fontPointSize = 0;
    std::vector<DialogControl> controls; // template order, which is also the tab order
};

inline constexpr int mainDialogTemplateId = 102;
inline constexpr int aboutDialogTemplateId = 100;

// The dialog templates 102 (main dialog) and 100 (About box). Any other id is
// a programming error; it yields an empty template with no controls.
const DialogTemplate& dialogTemplate(int id);

// The control with the given id, or nullptr.
const DialogControl* findControl(const DialogTemplate& dialog, int id);

} // namespace korvelun
