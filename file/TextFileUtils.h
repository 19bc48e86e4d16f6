#pragma once

#include <cstddef>
#include <istream>

namespace korvelun {

// Passes over the rest of the current line and n - 1 more lines (or up to the
// end of the stream, which then sets eofbit). n <= 0 does nothing.
void SkipLines(std::istream& in, int n);

// Copies the field at `source` up to the end of the string or the first
// `delimiter1` / `delimiter2` into `destination` (nullptr: field passed over)
// and returns where the next field begins: after the delimiter, or at the
// terminating zero. At most capacity - 1 characters are kept; the rest of a
// longer field is passed over, so a walk stays in step.
const char* CopyField(char* destination, std::size_t capacity, const char* source, char delimiter1,
                      char delimiter2);

// Drops every character of `set` from `text` in place; returns the new length.
std::size_t RemoveChars(char* text, const char* set);

// The number of complete lines from the read position up to the line that
// holds `marker`; 0 when the stream ends inside a line without line end.
// The read position is the same afterwards.
int CountLinesToMarker(std::istream& in, char marker);

} // namespace korvelun
