// The message box on a QMessageBox, replaceable by tests.
#include "message_dialog.h"

#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QString>

#include "bring_forward.h"
#include "runtime.h"

namespace {

std::function<void(const std::string&)>& Presenter() {
    static std::function<void(const std::string&)> presenter;
    return presenter;
}

// While the box is open every other window of the program is blocked; left
// minimised, it would leave the program answering nothing with nothing to
// show why. So it comes back as soon as it is minimised, active for Return.
// The state is read once the change is over, whatever the order in which the
// toolkit stores it and tells of it; a box already gone takes no call.
class UnlosableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            QMetaObject::invokeMethod(this, &UnlosableMessageBox::ComeBackIfMinimised, Qt::QueuedConnection);
    }

private:
    void ComeBackIfMinimised() {
        if (isMinimized()) BringForward(*this);
    }
};

}  // namespace

namespace MessageDialog {

void Show(const std::string& text) {
    CheckUIThread("MessageDialog.Show");
    if (Presenter()) {
        Presenter()(text);
        return;
    }
    UnlosableMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vornel"), QString::fromStdString(text),
                            QMessageBox::Ok);
    box.exec();
}

void SetPresenter(std::function<void(const std::string&)> presenter) {
    Presenter() = std::move(presenter);
}

}  // namespace MessageDialog
