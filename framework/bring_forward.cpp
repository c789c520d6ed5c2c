// Restoring, showing and activating a toolkit window; the window manager does the rest.
#include "bring_forward.h"

#include <QWidget>

void BringForward(QWidget& window) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    if (!window.isActiveWindow()) {
        window.raise();
        window.activateWindow();
    }
}
