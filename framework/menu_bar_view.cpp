// Menus on Qt: entries become QMenus and QActions, enabled from the items
// each time a menu opens and each time one of their shortcuts is pressed.
#include "menu_bar_view.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "menu_host.h"
#include "menu_item.h"
#include "runtime.h"

MenuBarView::MenuBarView(QMenuBar& bar, QMainWindow& window, MenuHost& host,
                         std::vector<std::shared_ptr<MenuItem>> entries)
    : QObject(&bar), m_window(&window), m_host(&host), m_entries(std::move(entries)) {
    Draw(bar, m_entries, true);
    // A disabled action ignores its shortcut, so the enabling has to run
    // before Qt matches the key, while the focus widget is asked to override it.
    if (!m_shortcuts.empty()) QCoreApplication::instance()->installEventFilter(this);
}

void MenuBarView::Draw(QWidget& container, const std::vector<std::shared_ptr<MenuItem>>& entries, bool onBar) {
    for (const auto& item : entries) {
        const QString text = QString::fromStdString(item->Text());
        if (text.isEmpty()) continue;
        QAction* action = nullptr;
        if (text == QStringLiteral("-")) {
            action = new QAction(&container);
            action->setSeparator(true);
        } else if (onBar || !item->Children().empty()) {
            auto* menu = new QMenu(text, &container);
            Draw(*menu, item->Children(), false);
            connect(menu, &QMenu::aboutToShow, this, &MenuBarView::UpdateEnabling);
            action = menu->menuAction();
        } else {
            action = new QAction(text, &container);
            if (!item->CommandKey().empty()) {
                const QKeySequence shortcut(QString::fromStdString(item->CommandKey()));
                action->setShortcut(shortcut);
                action->setShortcutContext(Qt::WindowShortcut);
                m_shortcuts.push_back(shortcut);
            }
            connect(action, &QAction::triggered, this, [this, item] { Choose(item); });
        }
        action->setVisible(item->Visible());
        action->setEnabled(item->Enabled());
        container.addAction(action);
        m_drawn.push_back({item, action});
    }
}

bool MenuBarView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_window) return false;
    const auto pressed = static_cast<QKeyEvent*>(event)->keyCombination();
    for (const auto& shortcut : m_shortcuts) {
        if (shortcut.count() > 0 && shortcut[0] == pressed) {
            UpdateEnabling();
            break;
        }
    }
    return false;
}

void MenuBarView::UpdateEnabling() {
    DispatchEvent("Window.EnableMenuItems", [this] {
        EnableByRule(m_entries, true);
        m_host->RaiseEnableMenuItems();
    });
    for (const auto& drawn : m_drawn) drawn.action->setEnabled(drawn.item->Enabled());
}

// Menus stay as they are, so that a menu can always be opened; an item is
// enabled when the window handles it or it enables itself.
void MenuBarView::EnableByRule(const std::vector<std::shared_ptr<MenuItem>>& entries, bool onBar) {
    for (const auto& item : entries) {
        if (onBar || !item->Children().empty()) {
            EnableByRule(item->Children(), false);
            continue;
        }
        item->Enabled(item->AutoEnable() || m_host->HasMenuHandler(item->Name()));
    }
}

// A handler that returns True has dealt with the choice; otherwise the item's
// own action follows. The handler may close the window and with it this
// view, so nothing of the view is used after it.
void MenuBarView::Choose(std::shared_ptr<MenuItem> item) {
    MenuHost* host = m_host;
    DispatchEvent(item->Name() + ".Action", [host, &item] {
        const bool handled = host->HasMenuHandler(item->Name()) && host->RunMenuHandler(item->Name());
        if (!handled) item->Chosen();
    });
}
