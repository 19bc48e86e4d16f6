#include "ShowMessage.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvelun {
namespace {

struct Shown {
    std::string caption;
    std::string text;
    MessageIcon icon;
};

class RecordingPresenter : public MessagePresenter {
public:
    void present(const std::string& caption, const std::string& text, MessageIcon icon) override {
        shown.push_back({caption, text, icon});
    }
    std::vector<Shown> shown;
};

class ShowMessageTest : public ::testing::Test {
protected:
    RecordingPresenter recorder;
    ScopedMessagePresenter scope{recorder};
};

struct MessageCase {
    unsigned id;
    std::string argument;
    std::string text;
    MessageIcon icon;
};

TEST_F(ShowMessageTest, TextAndIconFollowTheArgument) {
    const MessageCase cases[] = {
        {2641, "", "Keine Schichtdaten angegeben", MessageIcon::Error},
        {2640, "Dichte", "Ungültige Zahleneingabe in Dichte", MessageIcon::Information},
        {2640, "spez. Wärmekapazität", "Ungültige Zahleneingabe in spez. Wärmekapazität",
         MessageIcon::Information},
        // A text without "%s" stays as it is; the argument only selects the icon.
        {2642, "WANDTYP_", "Speicherplatz nicht ausreichend", MessageIcon::Information},
        // Without an argument the "%s" is shown as it stands.
        {2639, "", "Fehler in %s", MessageIcon::Error},
        {1234, "", "ID 1234\n", MessageIcon::Error},
        {4294967295u, "", "ID 4294967295\n", MessageIcon::Error},
        {0, "", "", MessageIcon::Error},
        {0, "egal", "", MessageIcon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        recorder.shown.clear();
        EXPECT_FALSE(ShowMessage(c.id, true, c.argument));
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].caption, "Fehler");
        EXPECT_EQ(recorder.shown[0].text, c.text);
        EXPECT_EQ(recorder.shown[0].icon, c.icon);
    }
}

TEST_F(ShowMessageTest, ArgumentIsPutInLiterally) {
    StringTableOverride table;
    table.set(5000, "a %s b %s c %d");
    const std::pair<std::string, std::string> cases[] = {
        {"%s%n%d", "a %s%n%d b %s c %d"},
        {"100%", "a 100% b %s c %d"},
        {"C:\\Pfad\\%x.txt", "a C:\\Pfad\\%x.txt b %s c %d"},
    };
    for (const auto& [argument, expected] : cases) {
        recorder.shown.clear();
        ShowMessage(5000, true, argument);
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].text, expected);
    }
    EXPECT_EQ(messageText(2643, "%s"), "Einlesefehler in %s");
}

TEST_F(ShowMessageTest, ResultIsTheNegatedErrorFlag) {
    EXPECT_TRUE(ShowMessage(2641, false, ""));
    EXPECT_FALSE(ShowMessage(2641, true, ""));
    EXPECT_EQ(recorder.shown.size(), 2u);
}

TEST_F(ShowMessageTest, CharacterStringFormTreatsNullAsEmpty) {
    EXPECT_FALSE(ShowMessage(2643, true, static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ShowMessage(2643, false, "WAND1"));
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, "Einlesefehler in %s");
    EXPECT_EQ(recorder.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(recorder.shown[1].text, "Einlesefehler in WAND1");
    EXPECT_EQ(recorder.shown[1].icon, MessageIcon::Information);
}

TEST_F(ShowMessageTest, RemovedTextShowsItsNumber) {
    StringTableOverride table;
    table.remove(2641);
    ShowMessage(2641, true, "");
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, "ID 2641\n");
}

TEST(MessagePresenterScope, InnerPresenterEndsAndTheOuterOneIsBack) {
    RecordingPresenter outer;
    RecordingPresenter inner;
    ScopedMessagePresenter outerScope(outer);
    {
        ScopedMessagePresenter innerScope(inner);
        ShowMessage(2641, true, "");
    }
    ShowMessage(2642, true, "");
    ASSERT_EQ(inner.shown.size(), 1u);
    ASSERT_EQ(outer.shown.size(), 1u);
    EXPECT_EQ(outer.shown[0].text, "Speicherplatz nicht ausreichend");
}

TEST(MessagePresenterScope, WithoutPresenterTheMessageGoesToStandardError) {
    testing::internal::CaptureStderr();
    ShowMessage(2639, true, "/tmp/x.txt");
    ShowMessage(9999, true, "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Fehler: Fehler in /tmp/x.txt\nFehler: ID 9999\n");
}

} // namespace
} // namespace korvelun
