// A real message box keeps the code that showed it waiting in the box's own
// event loop until the box closes, so what a test does with the box runs from
// within that loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs show; if it opens a message box, runs withBox on the box from within
// its loop, then closes the box if it is still open, so that a failure cannot
// leave the test waiting on it for ever. Whether a box opened.
inline bool WithMessageBoxShownBy(const std::function<void()>& show,
                                  const std::function<void(QMessageBox&)>& withBox) {
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll.stop();
        opened = true;
        withBox(*box);
        if (box->isVisible()) box->reject();
    });
    poll.start(10);
    show();
    poll.stop();
    return opened;
}
