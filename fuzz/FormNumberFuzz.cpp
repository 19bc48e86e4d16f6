// The form's number rule held against the C library's own "%lf" input.
#include "FuzzCheck.h"
#include "NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <strings.h>

using namespace korvelun;
using korvelun::fuzz::check;

namespace {

bool sameNumber(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// glibc's sscanf takes back at most one character, so it gives up on a text
// that starts like a longer form and breaks off: "0x" without a hex digit,
// "infin" short of "infinity". The form reads the "0" or the "inf" in
// front, as strtod does; these are the only places the two may differ.
bool startsLongerForm(const char* text, double value) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    if (*text == '+' || *text == '-')
        ++text;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return value == 0.0;
    return strncasecmp(text, "inf", 3) == 0 && std::isinf(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScannedNumber scanned = scanFormNumber(text);

    // What the form hands to "%lf": the text up to a NUL, commas as points.
    std::string reference(text.substr(0, text.find('\0')));
    for (char& c : reference)
        if (c == ',')
            c = '.';
    double value = 0.0;
    const int converted = std::sscanf(reference.c_str(), "%lf", &value);

    if (converted == EOF) {
        check(scanned.outcome == NumberScan::Empty, "blank text is empty", reference);
    } else if (converted == 1) {
        check(scanned.outcome == NumberScan::Value, "a number is read", reference);
        check(sameNumber(scanned.value, value), "the same number as %lf", reference);
    } else if (scanned.outcome == NumberScan::Value) {
        check(startsLongerForm(reference.c_str(), scanned.value),
              "only a broken-off 0x or inf reads where %lf does not", reference);
    } else {
        check(scanned.outcome == NumberScan::Invalid, "no number is invalid", reference);
    }
    return 0;
}
