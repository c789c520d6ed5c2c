// Records spontaneous input as the application filters it: the handler of
// the same event has run by the time the event loop returns.
#include "input_watch.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kInputDeadlineMs = 5000;

}  // namespace

InputWatch::InputWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputWatch::~InputWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputWatch::WaitForKeyRelease(int key) {
    return WaitForRelease(QEvent::KeyRelease, key);
}

bool InputWatch::WaitForButtonRelease(int button) {
    return WaitForRelease(QEvent::MouseButtonRelease, button);
}

bool InputWatch::SawKeyPress(int key) const {
    return Saw(QEvent::KeyPress, key);
}

bool InputWatch::WaitForMinimising(const QWidget& window) {
    return QTest::qWaitFor(
        [this, &window] { return std::find(m_minimised.begin(), m_minimised.end(), &window) != m_minimised.end(); },
        kInputDeadlineMs);
}

bool InputWatch::WaitForRelease(int type, int keyOrButton) {
    return QTest::qWaitFor([this, type, keyOrButton] { return Saw(type, keyOrButton); }, kInputDeadlineMs);
}

bool InputWatch::Saw(int type, int keyOrButton) const {
    return std::find(m_input.begin(), m_input.end(), std::pair(type, keyOrButton)) != m_input.end();
}

// The toolkit takes the new state before it sends the change, so the window
// reads as minimised here even when its handler restores it at once.
bool InputWatch::eventFilter(QObject* target, QEvent* event) {
    if (!event->spontaneous()) return false;
    if (event->type() == QEvent::WindowStateChange) {
        if (auto* window = qobject_cast<QWidget*>(target); window != nullptr && window->isMinimized())
            m_minimised.push_back(window);
        return false;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        m_input.emplace_back(event->type(), static_cast<QKeyEvent*>(event)->key());
    else if (event->type() == QEvent::MouseButtonRelease)
        m_input.emplace_back(event->type(), static_cast<int>(static_cast<QMouseEvent*>(event)->button()));
    return false;
}
