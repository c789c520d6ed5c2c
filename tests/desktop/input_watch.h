// Input from the X server reaches the application some time after the tool
// that sent it has ended. Waiting for the release that ends a key press or a
// click tells when the application has handled all of it, even when the
// handling changes nothing a test could wait for.
#pragma once

#include <QObject>

#include <utility>
#include <vector>

class QEvent;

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

    // Whether the key, pressed or released, has reached the application.
    bool SawKey(int key) const;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool WaitForRelease(int type, int keyOrButton);
    bool Saw(int type, int keyOrButton) const;

    std::vector<std::pair<int, int>> m_input;  // event type, key or button
};
