#include "ClipboardText.h"

#include <algorithm>

namespace korvelun {

namespace {

std::string_view beforeNul(std::string_view text) {
    const auto nul = text.find('\0');
    return nul == std::string_view::npos ? text : text.substr(0, nul);
}

std::vector<std::string> splitValues(std::string_view line) {
    std::vector<std::string> values;
    for (;;) {
        const auto tab = line.find('\t');
        values.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return values;
        line.remove_prefix(tab + 1);
    }
}

} // namespace

std::vector<std::vector<std::string>> splitClipboardText(std::string_view text) {
    text = beforeNul(text);
    std::vector<std::vector<std::string>> lines;
    for (;;) {
        const auto lf = text.find('\n');
        if (lf == std::string_view::npos) {
            // Nothing after the final line break: a row without values, so a
            // paste does not clear the cell below the pasted block.
            lines.push_back(text.empty() ? std::vector<std::string>{} : splitValues(text));
            return lines;
        }
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(splitValues(line));
        text.remove_prefix(lf + 1);
    }
}

int countClipboardLines(std::string_view text) {
    text = beforeNul(text);
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace korvelun
