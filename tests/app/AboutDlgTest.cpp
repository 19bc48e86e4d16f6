#include "AboutDlg.h"

#include "DialogTemplateBuilder.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvelun {
namespace {

class AboutBox : public ::testing::Test {
protected:
    void SetUp() override { about.show(); }

    QLabel* label(const char* name) const {
        return about.findChild<QLabel*>(QString::fromLatin1(name));
    }

    CAboutDlg about;
};

TEST_F(AboutBox, CaptionAndTwoLinesInOrder) {
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Informationen zu Korvelun"));
    QLabel* text = label("aboutText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().split(QLatin1Char('\n')),
              QStringList({QStringLiteral("Korvelun"), QStringLiteral("Version 1.1")}));
}

TEST_F(AboutBox, OkIsTheDefaultButtonAndAccepts) {
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutBox, KeysClose) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDialog::DialogCode result;
    };
    const Row rows[] = {{Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
                        {Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted},
                        {Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        about.setResult(-1);
        about.show();
        ASSERT_TRUE(about.isVisible());
        QTest::keyClick(&about, row.key, row.modifiers);
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), row.result);
    }
}

TEST_F(AboutBox, CloseButtonCloses) {
    about.setResult(-1);
    EXPECT_TRUE(about.close());
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}

TEST_F(AboutBox, ShowsTheIconAtItsPlace) {
    QLabel* icon = label("aboutIcon");
    ASSERT_NE(icon, nullptr);
    const DialogUnits units = DialogUnits::ofFont(about.font());
    EXPECT_EQ(icon->geometry(), units.toPixels(14, 14, 20, 20));
    const QPixmap pixmap = icon->pixmap();
    ASSERT_FALSE(pixmap.isNull()) << "the icon did not load: is the Qt SVG plugin (libqt6svg6) "
                                     "installed?";
    // square, as large as the converted rect allows
    const QSize drawn = pixmap.deviceIndependentSize().toSize();
    EXPECT_EQ(drawn.width(), drawn.height());
    EXPECT_EQ(drawn.width(), std::min(icon->width(), icon->height()));
    // A drawn picture, not an empty or single-coloured square.
    const QImage image = pixmap.toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) {
                colours.insert(image.pixel(x, y));
            }
        }
    }
    EXPECT_GE(colours.size(), 4u);
    EXPECT_FALSE(about.windowIcon().isNull());
}

} // namespace
} // namespace korvelun
