// Input from the X server reaches the application some time after the tool
// that sent it has ended. Waiting for the release that ends a key press or a
// click tells when the application has handled all of it, even when the
// handling changes nothing a test could wait for; and a window minimised by
// the window manager may be restored again before a test could see it so.
#pragma once

#include <QObject>

#include <utility>
#include <vector>

class QEvent;
class QWidget;

class InputWatch : public QObject {
public:
    InputWatch();
    ~InputWatch() override;
    InputWatch(const InputWatch&) = delete;
    InputWatch& operator=(const InputWatch&) = delete;

    // Waits, for at most five seconds, until a release of the key or button
    // that the window system sent has been handled since the watch began.
    bool WaitForKeyRelease(int key);
    bool WaitForButtonRelease(int button);

    // Whether a press of the key has reached the application. Its release
    // may come even when the window manager took the press: a manager that
    // acts on the press may let go of the keyboard before the key is up.
    bool SawKeyPress(int key) const;

    // Waits, as above, until the window system has told the application that
    // the window was minimised, whether or not it has been restored since.
    bool WaitForMinimising(const QWidget& window);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool WaitForRelease(int type, int keyOrButton);
    bool Saw(int type, int keyOrButton) const;

    std::vector<std::pair<int, int>> m_input;  // event type, key or button
    std::vector<const QObject*> m_minimised;   // windows the window system minimised
};
