#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvelun {

// The layer table's clipboard text, cut at its first NUL, as lines of values.
// Lines end at LF (a CR right before it is dropped); values are separated by
// TAB only, so a decimal comma stays inside its value. An empty last line
// (the text ends with a line break, or is empty) is a line without values;
// any other line has one value more than it has tabs.
std::vector<std::vector<std::string>> splitClipboardText(std::string_view text);

// 1 + the number of LF before the first NUL: the rows a paste of this text
// needs, the empty line after a final line break included.
int countClipboardLines(std::string_view text);

} // namespace korvelun
