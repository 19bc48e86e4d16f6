#include "Cp1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace korvelun {
namespace {

// The C library's own converter as an independent check of our table.
std::string iconvDecode(unsigned char byte) {
    iconv_t converter = iconv_open("UTF-8", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "unavailable";
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t done = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1))
        return "unassigned";
    return std::string(out, outPtr);
}

bool isUnassigned(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

TEST(Cp1252, AssignedBytesDecodeAsTheCodePageSays) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (isUnassigned(byte))
            continue;
        SCOPED_TRACE(b);
        EXPECT_EQ(decodeCp1252(std::string(1, static_cast<char>(byte))), iconvDecode(byte));
    }
}

TEST(Cp1252, KnownCharacters) {
    EXPECT_EQ(decodeCp1252("\x80\x84\x93\x96\x9F"), "€„“–Ÿ");
    EXPECT_EQ(decodeCp1252("[W/m\xB2K]\t[kg/m\xB3]"), "[W/m²K]\t[kg/m³]");
    EXPECT_EQ(decodeCp1252("Au\xDF"
                           "enw\xE4nde \xD6l \xFC"),
              "Außenwände Öl ü");
    EXPECT_EQ(encodeCp1252("Außenwände Öl ü €"), "Au\xDF"
                                                 "enw\xE4nde \xD6l \xFC \x80");
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = decodeCp1252(all);
    EXPECT_EQ(encodeCp1252(utf8), all);
    // The unassigned bytes are kept as C1 control characters.
    EXPECT_EQ(decodeCp1252("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ω", "?"},          // Greek
        {"a\u2212b", "a?b"}, // minus sign, not in the code page
        {"\u0080", "?"},     // C1 control without a byte of its own
        {"😀x", "?x"},        // four bytes, one character
        {"λ=0,04", "?=0,04"}, {"\u00A0\u00FF", "\xA0\xFF"},
    };
    for (const auto& [utf8, bytes] : cases)
        EXPECT_EQ(encodeCp1252(utf8), bytes) << utf8;
}

TEST(Cp1252, InvalidUtf8BytesBecomeQuestionMarks) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFF"
         "b",
         "a?b"},
        {"\xC3", "?"},                // cut off at the end
        {"\xC3(", "?("},              // missing continuation
        {"\xC0\xAF", "??"},           // overlong
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // beyond U+10FFFF
        {"\x80\xE4", "??"},           // stray continuation, Latin-1 byte
    };
    for (const auto& [utf8, bytes] : cases)
        EXPECT_EQ(encodeCp1252(utf8), bytes);
}

} // namespace
} // namespace korvelun
