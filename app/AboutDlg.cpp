#include "AboutDlg.h"

#include "DialogTemplateBuilder.h"

#include <QPushButton>

namespace korvelun {

namespace {
constexpr int okButtonId = 1;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    DialogTemplateBuilder builder(dialogTemplate(aboutDialogTemplateId));
    builder.build(*this);
    setWindowIcon(applicationIcon());
    if (auto* ok = builder.control<QPushButton>(okButtonId)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
}

} // namespace korvelun
