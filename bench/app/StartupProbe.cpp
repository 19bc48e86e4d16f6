// The program's own start-up, ended as soon as the dialog is shown.
#include "KorvelunApp.h"
#include "ShownMoment.h"

#include <QDialog>

int main(int argc, char** argv) {
    korvelun::CKorvelunApp app;
    return app.run(argc, argv, [](QDialog& dialog) {
        reportShownMoment();
        dialog.reject();
    });
}
