// A bare Qt dialog, started and ended the same way: the yardstick for the
// program's start-up.
#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.resize(650, 660);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    dialog.exec();
    return 0;
}
