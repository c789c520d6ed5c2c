// What the window suites share: a fresh start for every test, and counting
// the windows a user would see.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "globals.h"
#include "implicit_window.h"
#include "pictures.h"

// Drops every window and cached picture so that each test builds its own.
inline void StartWithoutWindows() {
    DiscardImplicitWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetPictureCaches();
    Globals::btn = 0;
    Globals::t = 0;
    Globals::k1 = 0;
    Globals::p = 0;
}

inline int VisibleWindowsTitled(const QString& title) {
    int count = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) ++count;
    return count;
}
