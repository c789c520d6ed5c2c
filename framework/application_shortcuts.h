// The application's menu entries on a window without a menu bar of its own:
// the shortcuts of those that enable themselves, which need nothing of any
// window, so that they work from every window of the program.
#pragma once

#include <QObject>

class MenuHost;
class MenuItem;
class QWidget;

class ApplicationShortcuts : public QObject {
public:
    // Becomes a child of the window, whose keys reach the shortcuts for as
    // long as it lives; a choice goes through the host like a bar's.
    ApplicationShortcuts(QWidget& window, MenuHost& host, const MenuItem& bar);

private:
    void Add(const MenuItem& menu);   // the shortcuts of its entries, and of its submenus' entries

    QWidget* m_window;
    MenuHost* m_host;
};
