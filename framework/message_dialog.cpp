// The message box on a QMessageBox, replaceable by tests.
#include "message_dialog.h"

#include <QMessageBox>
#include <QString>

#include "runtime.h"

namespace {

std::function<void(const std::string&)>& Presenter() {
    static std::function<void(const std::string&)> presenter;
    return presenter;
}

}  // namespace

namespace MessageDialog {

void Show(const std::string& text) {
    CheckUIThread("MessageDialog.Show");
    if (Presenter()) {
        Presenter()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vornel"), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

void SetPresenter(std::function<void(const std::string&)> presenter) {
    Presenter() = std::move(presenter);
}

}  // namespace MessageDialog
