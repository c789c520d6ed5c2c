// The ways text reaches a text control other than by typing, taken as a user
// takes them: a paste key, the context menu's Paste, a drop, an input method.
#pragma once

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

enum class TextRoute { ShiftInsert, ControlV, ContextMenu, Drop, InputMethod };

inline std::string RouteName(TextRoute route) {
    switch (route) {
        case TextRoute::ShiftInsert: return "Shift+Insert";
        case TextRoute::ControlV: return "Ctrl+V";
        case TextRoute::ContextMenu: return "the context menu's Paste";
        case TextRoute::Drop: return "a drop";
        case TextRoute::InputMethod: return "an input method";
    }
    return "";
}

inline std::unique_ptr<QMimeData> TextData(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// Data that holds no format at all, as an empty X clipboard offers.
inline std::unique_ptr<QMimeData> NoData() { return std::make_unique<QMimeData>(); }

// Data that holds no text, only a picture.
inline std::unique_ptr<QMimeData> PictureData() {
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
    return data;
}

// A scrolling text takes mouse and drop events on its viewport, as they come from the window.
inline QWidget& EventTarget(QWidget& widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) return *area->viewport();
    return widget;
}

// The entry of a context menu that reads "Paste", as a user finds it.
inline QAction* PasteEntryOf(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == QLatin1String("Paste"))
            return action;
    return nullptr;
}

// Opens the widget's context menu and chooses Paste if it is enabled; the menu closes either way.
inline void ChoosePasteFromContextMenu(QWidget& widget) {
    QWidget& target = EventTarget(widget);
    const QPoint at = target.rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target.mapToGlobal(at));
    QCoreApplication::sendEvent(&target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* paste = PasteEntryOf(*menu);
    if (paste != nullptr && paste->isEnabled())
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    else
        menu->close();
}

// Hands the data to the focused widget by the route; a paste route puts it on the clipboard first.
inline void Deliver(QWidget& widget, TextRoute route, std::unique_ptr<QMimeData> data) {
    widget.setFocus();
    switch (route) {
        case TextRoute::ShiftInsert:
            QGuiApplication::clipboard()->setMimeData(data.release());
            QTest::keyClick(&widget, Qt::Key_Insert, Qt::ShiftModifier);
            return;
        case TextRoute::ControlV:
            QGuiApplication::clipboard()->setMimeData(data.release());
            QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
            return;
        case TextRoute::ContextMenu:
            QGuiApplication::clipboard()->setMimeData(data.release());
            ChoosePasteFromContextMenu(widget);
            return;
        case TextRoute::Drop: {
            // The toolkit delivers a drop only where the drag entered.
            QWidget& target = EventTarget(widget);
            const QPoint at(target.width() - 2, target.height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &enter);
            QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &drop);
            return;
        }
        case TextRoute::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(data->text());
            QCoreApplication::sendEvent(&widget, &commit);
            return;
        }
    }
}
