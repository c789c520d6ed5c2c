// setxkbmap switches the layout and xkbcomp reads the map; the application
// learns of a new map from the XKB notifications on its own connection.
#include "keyboard_layout.h"

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>
// The header names a member "explicit", a word C++ keeps for itself.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdint>

#include "x_tool.h"

namespace {

constexpr int kKeymapDeadlineMs = 5000;

// The event code of every XKB notification on the application's connection;
// 0 when the server has no XKB.
std::uint8_t XkbEventCode() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return 0;
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(x11->connection(), &xcb_xkb_id);
    return xkb != nullptr && xkb->present != 0 ? xkb->first_event : 0;
}

// The XKB notifications on which the toolkit reads the keyboard map anew.
// Every XKB event begins as this one does, its kind in xkbType.
bool ChangesTheMap(const void* xkbEvent) {
    const auto* newKeyboard = static_cast<const xcb_xkb_new_keyboard_notify_event_t*>(xkbEvent);
    switch (newKeyboard->xkbType) {
        case XCB_XKB_MAP_NOTIFY: return true;
        case XCB_XKB_NEW_KEYBOARD_NOTIFY: return (newKeyboard->changed & XCB_XKB_NKN_DETAIL_KEYCODES) != 0;
        default: return false;
    }
}

// The toolkit reads the new map while it handles the notification, which
// the filter sees just before; by the time the event loop returns it has.
class KeymapChangeWatch : public QAbstractNativeEventFilter {
public:
    KeymapChangeWatch() : m_xkbEvent(XkbEventCode()) { qGuiApp->installNativeEventFilter(this); }
    ~KeymapChangeWatch() override { qGuiApp->removeNativeEventFilter(this); }
    KeymapChangeWatch(const KeymapChangeWatch&) = delete;
    KeymapChangeWatch& operator=(const KeymapChangeWatch&) = delete;

    bool WaitForChange() {
        return m_xkbEvent != 0 && QTest::qWaitFor([this] { return m_changed; }, kKeymapDeadlineMs);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent.
        if ((event->response_type & 0x7F) == m_xkbEvent && ChangesTheMap(message)) m_changed = true;
        return false;
    }

private:
    std::uint8_t m_xkbEvent;
    bool m_changed = false;
};

// A value of setxkbmap's -query report ("layout:     ir"); empty when absent.
QString QueryValue(const QString& report, const QString& label) {
    const QRegularExpression pattern("^" + label + ":\\s*(\\S+)\\s*$", QRegularExpression::MultilineOption);
    return pattern.match(report).captured(1);
}

void SwitchAndWait(const QString& layout, const QString& variant) {
    KeymapChangeWatch watch;
    RunXToolOrFail("setxkbmap", {"-layout", layout, "-variant", variant});
    EXPECT_TRUE(watch.WaitForChange()) << "the application did not read the keyboard map of "
                                       << layout.toStdString() << "(" << variant.toStdString() << ")";
}

}  // namespace

KeyboardLayout::KeyboardLayout() {
    const QString report = RunXToolOrFail("setxkbmap", {"-query"});
    m_layout = QueryValue(report, "layout");
    m_variant = QueryValue(report, "variant");
}

KeyboardLayout::~KeyboardLayout() {
    if (m_switched) SwitchAndWait(m_layout, m_variant);
}

void KeyboardLayout::Switch(const QString& layout, const QString& variant) {
    m_switched = true;
    SwitchAndWait(layout, variant);
}

int KeyCodeOf(const QString& keyName) {
    const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    const QString keymap = RunXToolOrFail("xkbcomp", {"-xkb", display, "-"});
    // The map's key codes section: "<AE03> = 12;"
    const QRegularExpression pattern("<" + QRegularExpression::escape(keyName) + ">\\s*=\\s*(\\d+)\\s*;");
    return pattern.match(keymap).captured(1).toInt();
}
