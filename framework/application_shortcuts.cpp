// The entries as actions of the window itself, drawn nowhere. As on a bar,
// the bar's own entries are menus, and an entry a bar would not draw, or
// would draw hidden, has no shortcut, nor has anything under it.
#include "application_shortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "menu_choice.h"
#include "menu_item.h"

namespace {

bool IsShown(const MenuItem& item) {
    return !item.Text().empty() && item.Visible();
}

}  // namespace

ApplicationShortcuts::ApplicationShortcuts(QWidget& window, MenuHost& host, const MenuItem& bar)
    : QObject(&window), m_window(&window), m_host(&host) {
    for (const auto& menu : bar.Children())
        if (IsShown(*menu)) Add(*menu);
}

void ApplicationShortcuts::Add(const MenuItem& menu) {
    for (const auto& item : menu.Children()) {
        if (!IsShown(*item)) continue;
        if (!item->Children().empty()) {
            Add(*item);
            continue;
        }
        if (!item->AutoEnable() || item->CommandKey().empty()) continue;
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromStdString(item->CommandKey())));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, item] { ChooseMenuItem(*m_host, item, m_window->focusWidget()); });
        m_window->addAction(action);
    }
}
