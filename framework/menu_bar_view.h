// The drawing of a menu tree on one window: the Qt menus and actions, their
// enabling before a menu opens or a shortcut is handled, and the choices. The
// Edit entries act on the window's focused text control (edit_commands.h).
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class MenuHost;
class MenuItem;
class QAction;
class QMainWindow;
class QMenuBar;
class QWidget;

class MenuBarView : public QObject {
public:
    // Becomes a child of the bar and draws the entries on it.
    MenuBarView(QMenuBar& bar, QMainWindow& window, MenuHost& host,
                std::vector<std::shared_ptr<MenuItem>> entries);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct DrawnEntry {
        std::shared_ptr<MenuItem> item;
        QAction* action;
    };

    void Draw(QWidget& container, const std::vector<std::shared_ptr<MenuItem>>& entries, bool onBar);
    bool IsOfferedAgain(const QWidget& widget, const QEvent& event);
    QAction* ActionWithShortcut(QKeyCombination pressed) const;
    QWidget* EditTarget() const;
    void GiveKeysBackOnDeactivation();
    void UpdateEnabling();
    void EnableByRule(const std::vector<std::shared_ptr<MenuItem>>& entries, bool onBar);

    QMainWindow* m_window;
    MenuHost* m_host;
    std::vector<std::shared_ptr<MenuItem>> m_entries;
    std::vector<DrawnEntry> m_drawn;
    const QEvent* m_lastOffered = nullptr;
    QPointer<const QWidget> m_lastOfferedTo;
    QPointer<QWidget> m_focusBeforeBar;
};
