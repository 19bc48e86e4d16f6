// The layer table's clipboard text: the split must give back the text it
// came from, and the row count must match the split.
#include "ClipboardText.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace korvelun;
using korvelun::fuzz::check;

namespace {

// The text up to its first NUL with the CR of every CR LF dropped.
std::string withoutCrBeforeLf(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = splitClipboardText(text);
    const int count = countClipboardLines(text);

    check(!lines.empty(), "at least one line");
    check(static_cast<int>(lines.size()) == count, "one row per line");
    const std::string_view beforeNul = text.substr(0, text.find('\0'));
    check(count == 1 + static_cast<int>(std::count(beforeNul.begin(), beforeNul.end(), '\n')),
          "rows are line feeds plus one");

    std::string joined;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line > 0)
            joined += '\n';
        for (std::size_t value = 0; value < lines[line].size(); ++value) {
            const std::string& cell = lines[line][value];
            check(cell.find_first_of(std::string_view("\t\n\0", 3)) == std::string::npos,
                  "a value holds no tab, line feed or NUL");
            if (value > 0)
                joined += '\t';
            joined += cell;
        }
        // Only the line after a final line break (or an empty text) has no values.
        check(!lines[line].empty() || line + 1 == lines.size(), "only the last line can be bare");
    }
    check(joined == withoutCrBeforeLf(text), "the split joins back to the text");
    return 0;
}
