#pragma once

#include "CrossSectionLayout.h"

#include <QColor>
#include <QFont>

#include <cstdlib>
#include <vector>

namespace korvelun::testing {

// The font the panel draws its pictures in.
inline QFont pictureFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    return font;
}

// Colours as close as antialiasing leaves them.
inline bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

inline std::vector<const CrossSectionLabel*> labelsOf(const CrossSectionLayout& layout,
                                                      CrossSectionLabel::Kind kind) {
    std::vector<const CrossSectionLabel*> found;
    for (const CrossSectionLabel& label : layout.labels) {
        if (label.kind == kind) {
            found.push_back(&label);
        }
    }
    return found;
}

} // namespace korvelun::testing
