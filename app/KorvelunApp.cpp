#include "KorvelunApp.h"

#include "BauteilDlg.h"
#include "DialogPrompts.h"
#include "DialogTemplateBuilder.h"
#include "MessageBoxPresenter.h"
#include "QtTranslations.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include <clocale>

namespace korvelun {

int CKorvelunApp::run(int argc, char** argv, std::function<void(QDialog&)> whenShown) {
    QApplication application(argc, argv);
    // QApplication took the locale from the environment; numbers are always
    // written and read with ".".
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Korvelun"));
    QApplication::setWindowIcon(applicationIcon());

    // Qt's own buttons and dialogs speak German, as the rest of the program.
    QTranslator qtTranslations;
    installGermanQtTranslations(qtTranslations);

    MessageBoxPresenter presenter;
    ScopedMessagePresenter presenting(presenter);
    QtDialogPrompts prompts;
    CBauteilDlg dialog(prompts);
    if (whenShown) {
        QTimer::singleShot(0, &dialog, [&dialog, &whenShown] { whenShown(dialog); });
    }
    dialog.exec();
    return 0;
}

} // namespace korvelun
