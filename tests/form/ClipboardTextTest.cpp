#include "ClipboardText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvelun {
namespace {

using Lines = std::vector<std::vector<std::string>>;

struct SplitCase {
    const char* name;
    std::string text;
    Lines lines;
    int count;
};

class ClipboardSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(ClipboardSplit, GivesLinesOfValuesAndTheirCount) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitClipboardText(c.text), c.lines);
    EXPECT_EQ(countClipboardLines(c.text), c.count);
    // The dialog inserts countClipboardLines rows for what the paste fills.
    EXPECT_EQ(static_cast<int>(splitClipboardText(c.text).size()), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardSplit,
    testing::Values(
        SplitCase{"Empty", "", {{}}, 1}, SplitCase{"OneValue", "Ziegel", {{"Ziegel"}}, 1},
        SplitCase{"TableRows",
                  "Putz\t15\t0,7\r\nZiegel\t240\t0.44",
                  {{"Putz", "15", "0,7"}, {"Ziegel", "240", "0.44"}},
                  2},
        SplitCase{"DecimalCommaStaysInOneValue", "Luft\t0,04\t1,2", {{"Luft", "0,04", "1,2"}}, 1},
        SplitCase{"BareLineFeed", "a\tb\nc", {{"a", "b"}, {"c"}}, 2},
        SplitCase{"TrailingBreakAddsLineWithoutValues", "a\tb\r\n", {{"a", "b"}, {}}, 2},
        SplitCase{"EmptyLineInsideIsOneEmptyValue", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}, 3},
        SplitCase{"EmptyValuesKept", "\t\tx\t", {{"", "", "x", ""}}, 1},
        SplitCase{"CrOnlyRemovedBeforeLineFeed", "a\rb\r\nc\r", {{"a\rb"}, {"c\r"}}, 2},
        SplitCase{
            "TextEndsAtFirstNul", std::string("a\tb\nc\0d\ne\nf", 11), {{"a", "b"}, {"c"}}, 2},
        SplitCase{"NulFirst", std::string("\0a\nb", 4), {{}}, 1},
        SplitCase{"UmlautsUntouched", "Dämmung\tWärme", {{"Dämmung", "Wärme"}}, 1}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvelun
