#pragma once

#include <string>
#include <string_view>

namespace korvelun {

// printf "%.*lf" with "." whatever the locale.
std::string formatFixed(double value, int decimals);

enum class NumberScan { Value, Empty, Invalid };

struct ScannedNumber {
    NumberScan outcome = NumberScan::Empty;
    double value = 0.0;
};

// "%lf" semantics without the locale: leading white space skipped, a number
// read from the start, the rest ignored. Empty/blank text gives Empty.
ScannedNumber scanNumber(std::string_view text);

// The form's rule: every "," becomes "." and then scanNumber.
ScannedNumber scanFormNumber(std::string_view text);

// strtod in the C locale on a zero-terminated text: the conversion behind
// scanNumber, for readers that walk a buffer themselves.
double parseCNumber(const char* text, char** end);

} // namespace korvelun
