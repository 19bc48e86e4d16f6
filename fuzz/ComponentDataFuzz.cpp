// Arbitrary bytes as a component file: the reader must end, report a failure
// only with its own messages, and on success hold texts the form can show.
#include "ComponentFile.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

using namespace korvelun;
using korvelun::fuzz::check;

namespace {

// White space or a NUL: neither can stand in a name the form shows.
bool hasBlank(const std::string& text) {
    return text.find_first_of(std::string_view(" \t\r\n\v\f\0", 7)) != std::string::npos;
}

// A build-up the writer can put into a file that reads back the same texts:
// names that are one word without "$" and not empty.
bool writesBackExactly(const WallBuildup& buildup) {
    if (buildup.shortName.empty() || buildup.shortName.find('$') != std::string::npos)
        return false;
    return std::all_of(buildup.layers.begin(), buildup.layers.end(), [](const LayerRecord& layer) {
        return !layer.name.empty() && layer.name.find('$') == std::string::npos;
    });
}

void checkReadBack(const WallBuildup& buildup) {
    std::ostringstream out(std::ios::binary);
    WriteComponentRecord(out, buildup);
    WallBuildup again;
    check(ReadComponentData(out.str(), again), "a written record reads back");
    check(again.shortName == buildup.shortName, "short name reads back", again.shortName);
    check(again.description == buildup.description, "description reads back", again.description);
    check(again.componentFlags == buildup.componentFlags, "flags word reads back");
    check(again.layers.size() == buildup.layers.size(), "layer count reads back");
    for (std::size_t i = 0; i < again.layers.size(); ++i)
        check(again.layers[i].name == buildup.layers[i].name, "layer name reads back",
              again.layers[i].name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::CountingPresenter presenter;
    static ScopedMessagePresenter scope(presenter);
    presenter.reset();

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WallBuildup buildup;
    const bool read = ReadComponentData(bytes, buildup);

    if (!read) {
        check(presenter.count == 1, "a failure shows exactly one message");
        // Without a short name the box shows its text unfilled, as for any
        // message without argument.
        const std::string named = buildup.shortName.empty()
                                      ? "Einlesefehler in %s"
                                      : "Einlesefehler in " + buildup.shortName;
        check(presenter.last == named || presenter.last == "Speicherplatz nicht ausreichend",
              "a failure names the record", presenter.last);
        return 0;
    }
    check(presenter.count == 0, "success shows no message", presenter.last);

    const long shortName = fuzz::utf8Length(buildup.shortName);
    check(shortName >= 0 && shortName <= 8 && !hasBlank(buildup.shortName),
          "short name is one word of at most 8 characters, no NUL", buildup.shortName);
    const long description = fuzz::utf8Length(buildup.description);
    check(description >= 0 && description <= 88, "description holds at most 88 characters");
    check(buildup.description.find_first_of("\r\n") == std::string::npos,
          "description holds no line end");
    check(buildup.description.find('\0') == std::string::npos, "description holds no NUL");
    check(buildup.uValue == 0.0, "the U-value is not read from a file");

    const auto lineEnds = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    check(buildup.layers.size() <= lineEnds, "no more layers than lines");
    check(buildup.layerCount() == static_cast<int>(buildup.layers.size()), "layer count");
    for (const LayerRecord& layer : buildup.layers) {
        const long name = fuzz::utf8Length(layer.name);
        check(name >= 0 && name <= 30 && !hasBlank(layer.name),
              "layer name is one word of at most 30 characters, no NUL", layer.name);
    }

    if (writesBackExactly(buildup))
        checkReadBack(buildup);
    return 0;
}
