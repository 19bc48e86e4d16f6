#include "QtTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace korvelun {
namespace {

// The replace question and the message-box buttons come from these texts.
TEST(QtTranslations, QtsOwnTextsSpeakGerman) {
    QTranslator translator;
    ASSERT_TRUE(installGermanQtTranslations(translator)) << "qt6-translations-l10n is missing";
    EXPECT_EQ(
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg("wand.txt")
            .toStdString(),
        "Die Datei wand.txt existiert bereits.\nSoll sie überschrieben werden?");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Ja");
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
} // namespace korvelun
