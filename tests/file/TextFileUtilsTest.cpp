#include "TextFileUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvelun {
namespace {

std::string rest(std::istream& in) {
    in.clear();
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SkipLines, PassesOverTheGivenNumberOfLineEnds) {
    const std::tuple<const char*, int, const char*, bool> cases[] = {
        {"eins\nzwei\r\ndrei\nvier", 1, "zwei\r\ndrei\nvier", false},
        {"eins\nzwei\r\ndrei\nvier", 3, "vier", false},
        {"eins\nzwei", 0, "eins\nzwei", false},
        {"eins\nzwei", -2, "eins\nzwei", false},
        {"\n\n\nx", 2, "\nx", false},
        // Only one line end left: stops at the end of the stream.
        {"rest\n", 3, "", true},
        {"ohne Zeilenende", 1, "", true},
        {"", 1, "", true},
    };
    for (const auto& [text, n, remaining, atEnd] : cases) {
        SCOPED_TRACE(text);
        std::istringstream in(text);
        SkipLines(in, n);
        EXPECT_EQ(in.eof(), atEnd);
        EXPECT_EQ(rest(in), remaining);
    }
}

std::vector<std::string> walk(const char* text, std::size_t capacity) {
    std::vector<std::string> fields;
    std::vector<char> buffer(capacity + 1, 'X');
    const char* position = text;
    do {
        position = CopyField(buffer.data(), capacity, position, '\t', '\0');
        EXPECT_EQ(buffer[capacity], 'X') << "wrote past the capacity";
        fields.emplace_back(buffer.data());
    } while (*position != '\0');
    return fields;
}

TEST(CopyField, WalksATabSeparatedString) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(walk("1 30 230 0\t2 1 45 0", 64), (Fields{"1 30 230 0", "2 1 45 0"}));
    EXPECT_EQ(walk("a\t\tb", 64), (Fields{"a", "", "b"}));
    // A final tab ends the walk without an empty field after it.
    EXPECT_EQ(walk("a\tb\t", 64), (Fields{"a", "b"}));
    // The line feed stays in the last field.
    EXPECT_EQ(walk("Dichte\tspezWK\n", 64), (Fields{"Dichte", "spezWK\n"}));
    EXPECT_EQ(walk("", 64), (Fields{""}));
}

TEST(CopyField, EmptyStringGivesAnEmptyFieldAndTheSamePosition) {
    const char* text = "";
    char buffer[8] = "alt";
    EXPECT_EQ(CopyField(buffer, sizeof buffer, text, '\t', '\0'), text);
    EXPECT_STREQ(buffer, "");
}

TEST(CopyField, OverlongFieldIsCutAndTheWalkStaysInStep) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(walk("abcdefgh\tij\tklmnopqrstu", 4), (Fields{"abc", "ij", "klm"}));
    EXPECT_EQ(walk("abcd\tx", 1), (Fields{"", ""}));
    char untouched = 'Z';
    const char* text = "abc\tdef";
    EXPECT_EQ(CopyField(&untouched, 0, text, '\t', '\0'), text + 4);
    EXPECT_EQ(untouched, 'Z');
}

TEST(CopyField, WithoutDestinationOnlyTheFieldIsPassedOver) {
    const char* text = "eins;zwei\tdrei";
    const char* next = CopyField(nullptr, 100, text, '\t', ';');
    EXPECT_EQ(next, text + 5);
    char buffer[16];
    next = CopyField(buffer, sizeof buffer, next, '\t', ';');
    EXPECT_STREQ(buffer, "zwei");
    EXPECT_STREQ(next, "drei");
}

TEST(RemoveChars, KeepsTheOtherCharactersInOrder) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Außenwand\r\n", "\r\n", "Außenwand"},
        {"ohne Zeilenende", "\r\n", "ohne Zeilenende"},
        {"\r\na\rb\nc\r\n", "\r\n", "abc"},
        {"\r\n", "\r\n", ""},
        {"", "\r\n", ""},
        {"a b c", "", "a b c"},
    };
    for (const auto& [text, set, kept] : cases) {
        std::string buffer = text;
        EXPECT_EQ(RemoveChars(buffer.data(), set), std::strlen(kept)) << text;
        EXPECT_STREQ(buffer.c_str(), kept);
    }
}

TEST(CountLinesToMarker, CountsCompleteLinesAndKeepsThePosition) {
    const std::tuple<const char*, int> cases[] = {
        {"a\nb\nc\n$EOR\nx\n", 3},
        {"a $ b\nc\n", 0},
        {"a\nb\nc\n", 3},
        {"a\nb\nc", 0},
        {"", 0},
        {"a\r\nb\r\n$\r\n", 2},
        {"\n\nname $ mitten\n", 2},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(text);
        std::istringstream in(std::string("Kopf\n") + text);
        SkipLines(in, 1);
        EXPECT_EQ(CountLinesToMarker(in, '$'), lines);
        EXPECT_EQ(rest(in), text);
    }
}

TEST(CountLinesToMarker, WorksOnAFileStreamAtItsEnd) {
    const std::string path = testing::TempDir() + "count_lines.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << "eins\nzwei\n";
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(CountLinesToMarker(in, '$'), 2);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "eins");
    SkipLines(in, 1);
    EXPECT_EQ(CountLinesToMarker(in, '$'), 0);
    EXPECT_EQ(in.rdbuf()->sgetc(), std::char_traits<char>::eof());
}

} // namespace
} // namespace korvelun
