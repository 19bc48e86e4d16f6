// A bare Qt dialog with one text and one button, started and ended the same
// way: the yardstick for the program's start-up. The text makes it pay for
// the font set-up that any dialog showing text pays.
#include "ShownMoment.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Bauteiltyp:"), &dialog));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    dialog.resize(650, 660);
    QTimer::singleShot(0, &dialog, [&dialog] {
        reportShownMoment();
        dialog.reject();
    });
    dialog.exec();
    return 0;
}
