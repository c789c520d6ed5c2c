// The line edit of a TextField: the key filter on every route text takes in,
// the wrapped tool tip of a cut read-only text, and the selection the menu bar
// leaves alone.
#include "field_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <string>

#include "key_text.h"
#include "text_field.h"

namespace {

// Breaks a text without spaces (a long number) into lines no wider than width.
QString WrappedToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    QString wrapped;
    QString line;
    for (const QChar character : text) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + character) > width) {
            wrapped += line + QLatin1Char('\n');
            line.clear();
        }
        line += character;
    }
    return wrapped + line;
}

// A copied spreadsheet cell or terminal line brings its line end along, and a
// selection may catch a blank or a tab beside the number: none of them is
// what the person meant to put in.
QString WithoutBlankEnds(const QString& text) {
    const auto isBlank = [](QChar character) {
        return character == QLatin1Char(' ') || character == QLatin1Char('\t') || character == QLatin1Char('\r') ||
               character == QLatin1Char('\n');
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

// Later versions of the toolkit name the entry; before that it is known by its label.
QAction* PasteEntry(const QMenu& menu) {
    const QString label = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu.actions()) {
        const QString shown = action->text().section(QLatin1Char('\t'), 0, 0);
        if (action->objectName() == QLatin1String("edit-paste") || shown == label) return action;
    }
    return nullptr;
}

}  // namespace

bool FieldEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // An Alt chord is a command: no text for the filter, none for the
        // edit. The edit took such keys before, and the window never heard
        // them; a read-only edit passes them on as any key it cannot type.
        if (IsAltChord(*key)) {
            if (isReadOnly()) return QLineEdit::event(event);
            key->accept();
            return true;
        }
        if (const std::optional<std::string> text = KeyText(*key); text && !Admits(*text)) {
            key->accept();
            return true;
        }
        if (key->matches(QKeySequence::Paste) && !isReadOnly()) {
            PasteFromClipboard();
            key->accept();
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip && isReadOnly() && toolTip().isEmpty() && IsCut()) {
        ShowWholeText(static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    return QLineEdit::event(event);
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = PasteEntry(*menu)) {
        paste->disconnect(this);
        connect(paste, &QAction::triggered, this, [this] { PasteFromClipboard(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() || isReadOnly()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    PasteFrom(QClipboard::Selection);
    event->accept();
}

// With no text to drop, no place for it is shown either.
void FieldEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (CarriesText(*event))
        QLineEdit::dragEnterEvent(event);
    else
        event->ignore();
}

void FieldEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (CarriesText(*event))
        QLineEdit::dragMoveEvent(event);
    else
        event->ignore();
}

// The edit drops the text its event carries: it gets one carrying the text
// without its blank ends, and whether it took it, and how, goes back to the
// event the toolkit answers the drag's source with.
void FieldEdit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData() != nullptr ? WithoutBlankEnds(event->mimeData()->text()) : QString();
    if (isReadOnly() || !Admits(text.toStdString())) {
        event->ignore();
        return;
    }
    QMimeData data;
    data.setText(text);
    QDropEvent withText(event->position(), event->possibleActions(), &data, event->buttons(), event->modifiers(),
                        event->type());
    withText.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&withText);
    event->setDropAction(withText.dropAction());
    event->setAccepted(withText.isAccepted());
}

void FieldEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || Admits(event->commitString().toStdString())) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
    event->accept();
}

// Alt hands the keys to the menu bar, whose Edit entries still act on this
// field: its selection stays for them as it does for a popup menu's, and is
// there again when the keys come back. Nothing else of losing the focus changes.
void FieldEdit::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // Selected again from the end the cursor is not at, the cursor stays where it was.
    const bool selected = hasSelectedText();
    const bool cursorAtStart = cursorPosition() == selectionStart();
    const int anchor = cursorAtStart ? selectionEnd() : selectionStart();
    const int length = cursorAtStart ? -selectionLength() : selectionLength();
    QLineEdit::focusOutEvent(event);
    if (selected) setSelection(anchor, length);
    disconnect(m_menuBarHold);
    m_menuBarHold = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* now) { FocusMovedWhileMenuBarHeldKeys(now); });
}

bool FieldEdit::CarriesText(const QDropEvent& event) {
    return event.mimeData() != nullptr && !WithoutBlankEnds(event.mimeData()->text()).isEmpty();
}

bool FieldEdit::KeyDownSwallows(const std::string& key) {
    return m_owner.KeyDown.IsBound() && m_owner.KeyDown.Raise(m_owner.DesignName(), m_owner, key);
}

bool FieldEdit::Admits(const std::string& text) {
    return !text.empty() &&
           !KeyDownSwallowsText(text, [this](const std::string& character) { return KeyDownSwallows(character); });
}

// The text is read once, so what goes in is what KeyDown judged.
void FieldEdit::PasteFrom(QClipboard::Mode mode) {
    const QString text = WithoutBlankEnds(QGuiApplication::clipboard()->text(mode));
    if (!Admits(text.toStdString())) return;
    if (mode == QClipboard::Selection) deselect();
    // Replacing a selection closes the step before by itself.
    if (!hasSelectedText()) CloseUndoStep();
    insert(text);
    CloseUndoStep();
}

// An insert by code joins the typing around it into one undo step. The edit
// closes a step whenever its cursor moves, and clearing closes one too, which
// for an empty text changes nothing else.
void FieldEdit::CloseUndoStep() {
    if (text().isEmpty()) {
        clear();
        return;
    }
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

// Whether the text runs past an edge, judged by the characters drawn there.
bool FieldEdit::IsCut() {
    const int middle = height() / 2;
    return cursorPositionAt(QPoint(0, middle)) > 0 || cursorPositionAt(QPoint(width() - 1, middle)) < text().size();
}

// A result can run to hundreds of digits; on one line its tip would leave the
// screen, so it is broken into lines of at most half the screen's width.
void FieldEdit::ShowWholeText(const QPoint& globalPos) {
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (screen == nullptr) screen = this->screen();
    const int width = std::max(screen->availableGeometry().width() / 2, 1);
    QToolTip::showText(globalPos, WrappedToWidth(displayText(), QFontMetrics(QToolTip::font()), width), this);
}

// The selection kept for the bar lasts until the bar lets go of the keys: to
// this field, or to another control of the window, which the selection would
// not have outlasted. The bar's own menu, a window of its own, and any other
// window may have them in between, as a popup or an activation may.
void FieldEdit::FocusMovedWhileMenuBarHeldKeys(QWidget* now) {
    if (now == nullptr || now->window() != window() || qobject_cast<QMenuBar*>(now) != nullptr) return;
    disconnect(m_menuBarHold);
    if (now != this) deselect();
}
