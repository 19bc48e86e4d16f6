#include "TextFileUtils.h"

#include <cstring>
#include <streambuf>

namespace korvelun {

namespace {

using Traits = std::char_traits<char>;

} // namespace

void SkipLines(std::istream& in, int n) {
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr)
        return;
    for (int line = 0; line < n; ++line) {
        Traits::int_type c;
        do {
            c = buffer->sbumpc();
        } while (c != Traits::eof() && c != '\n');
        if (c == Traits::eof()) {
            in.setstate(std::ios::eofbit);
            return;
        }
    }
}

const char* CopyField(char* destination, std::size_t capacity, const char* source, char delimiter1,
                      char delimiter2) {
    std::size_t kept = 0;
    if (source != nullptr) {
        // The terminating zero is never stepped over, even when a delimiter is 0.
        while (*source != '\0' && *source != delimiter1 && *source != delimiter2) {
            if (destination != nullptr && kept + 1 < capacity)
                destination[kept++] = *source;
            ++source;
        }
        if (*source != '\0')
            ++source;
    }
    if (destination != nullptr && capacity > 0)
        destination[kept] = '\0';
    return source;
}

std::size_t RemoveChars(char* text, const char* set) {
    if (text == nullptr)
        return 0;
    if (set == nullptr || *set == '\0')
        return std::strlen(text);
    bool drop[256] = {};
    for (const char* s = set; *s != '\0'; ++s)
        drop[static_cast<unsigned char>(*s)] = true;
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in)
        if (!drop[static_cast<unsigned char>(*in)])
            *out++ = *in;
    *out = '\0';
    return static_cast<std::size_t>(out - text);
}

int CountLinesToMarker(std::istream& in, char marker) {
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr)
        return 0;
    // Through the buffer itself, so neither eofbit nor failbit gets in the way
    // of going back.
    const std::streampos start = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    int lines = 0;
    bool atLineStart = true;
    for (;;) {
        const Traits::int_type c = buffer->sbumpc();
        if (c == Traits::eof()) {
            if (!atLineStart)
                lines = 0;
            break;
        }
        if (Traits::to_char_type(c) == marker)
            break;
        if (c == '\n') {
            ++lines;
            atLineStart = true;
        } else {
            atLineStart = false;
        }
    }
    if (start != std::streampos(std::streamoff(-1)))
        buffer->pubseekpos(start, std::ios::in);
    return lines;
}

} // namespace korvelun
