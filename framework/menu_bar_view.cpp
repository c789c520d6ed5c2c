// Menus on Qt: entries become QMenus and QActions, enabled from the items
// each time a menu opens and each time one of their shortcuts is pressed.
#include "menu_bar_view.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "edit_commands.h"
#include "menu_choice.h"
#include "menu_host.h"
#include "menu_item.h"
#include "runtime.h"

MenuBarView::MenuBarView(QMenuBar& bar, QMainWindow& window, MenuHost& host,
                         std::vector<std::shared_ptr<MenuItem>> entries)
    : QObject(&bar), m_window(&window), m_host(&host), m_entries(std::move(entries)) {
    Draw(bar, m_entries, true);
    connect(qApp, &QApplication::focusChanged, this, [this, &bar](QWidget* old, QWidget* now) {
        if (now == &bar && old != nullptr && old->window() == m_window) m_focusBeforeBar = old;
    });
    // A disabled action ignores its shortcut, so the enabling has to run
    // before Qt matches the key, while the focus widget is asked to override
    // it. The window's deactivation is heard there too.
    QCoreApplication::instance()->installEventFilter(this);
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
                action->setShortcut(QKeySequence(QString::fromStdString(item->CommandKey())));
                action->setShortcutContext(Qt::WindowShortcut);
            }
            connect(action, &QAction::triggered, this, [this, item] { ChooseMenuItem(*m_host, item, EditTarget()); });
        }
        action->setVisible(item->Visible());
        action->setEnabled(item->Enabled());
        container.addAction(action);
        m_drawn.push_back({item, action});
    }
}

// An enabled entry's shortcut is the menu's before it is a key: the focused
// control must not claim it (a line edit claims Ctrl+C, Ctrl+V and the like),
// so that it reaches neither the control nor its KeyDown.
bool MenuBarView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::WindowDeactivate) GiveKeysBackOnDeactivation();
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != m_window || IsOfferedAgain(*widget, *event)) return false;
    const QAction* action = ActionWithShortcut(static_cast<QKeyEvent*>(event)->keyCombination());
    if (action == nullptr) return false;
    UpdateEnabling();
    if (!action->isEnabled()) return false;
    event->ignore();
    return true;
}

// The toolkit offers a key to the widget it is sent to, then to each parent in
// turn while none claims it; the enabling runs once, for the first. The event
// is only compared, never used: a later one may have its address.
bool MenuBarView::IsOfferedAgain(const QWidget& widget, const QEvent& event) {
    const bool again =
        &event == m_lastOffered && m_lastOfferedTo != nullptr && m_lastOfferedTo->parentWidget() == &widget;
    m_lastOffered = &event;
    m_lastOfferedTo = &widget;
    return again;
}

QAction* MenuBarView::ActionWithShortcut(QKeyCombination pressed) const {
    for (const auto& drawn : m_drawn) {
        const QKeySequence shortcut = drawn.action->shortcut();
        if (shortcut.count() > 0 && shortcut[0] == pressed) return drawn.action;
    }
    return nullptr;
}

// Qt's bar hands the keys back when it lets go of them only while it still
// has the application's focus, which a deactivation takes away before the bar
// hears of it: the bar would stay the window's focus, to get the keys again
// when the window comes back, no longer walking its entries. Recorded as the
// window's focus before the deactivation goes on, the control gets them back
// then instead, with its selection, as after Escape.
void MenuBarView::GiveKeysBackOnDeactivation() {
    if (m_window->focusWidget() == parent() && m_focusBeforeBar != nullptr)
        m_focusBeforeBar->setFocus(Qt::MenuBarFocusReason);
}

// While the keyboard walks the menu bar, after Escape has closed one of its
// menus, the bar holds the focus; the Edit entries still act on the control
// that had it, which gets it back when the bar lets go.
QWidget* MenuBarView::EditTarget() const {
    QWidget* focus = m_window->focusWidget();
    return focus == parent() ? m_focusBeforeBar.data() : focus;
}

void MenuBarView::UpdateEnabling() {
    DispatchEvent("Window.EnableMenuItems", [this] {
        EnableByRule(m_entries, true);
        m_host->RaiseEnableMenuItems();
    });
    for (const auto& drawn : m_drawn) drawn.action->setEnabled(drawn.item->Enabled());
}

// Menus stay as they are, so that a menu can always be opened; an item is
// enabled when the window handles it, it enables itself, or it is an Edit
// entry with something to act on.
void MenuBarView::EnableByRule(const std::vector<std::shared_ptr<MenuItem>>& entries, bool onBar) {
    for (const auto& item : entries) {
        if (onBar || !item->Children().empty()) {
            EnableByRule(item->Children(), false);
            continue;
        }
        const std::optional<EditCommand> command = EditCommandNamed(item->Name());
        item->Enabled(item->AutoEnable() || m_host->HasMenuHandler(item->Name()) ||
                      (command && EditCommandApplies(*command, EditTarget())));
    }
}
