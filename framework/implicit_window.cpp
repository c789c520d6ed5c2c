// The registry of implicit window instances and the deferred destruction of
// closed ones.
#include "implicit_window.h"

#include <QCoreApplication>
#include <QObject>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// Owns a closed window until the event loop deletes it.
class ClosedWindow : public QObject {
public:
    explicit ClosedWindow(std::unique_ptr<Window> window) : m_window(std::move(window)) { Pending().insert(this); }
    ~ClosedWindow() override { Pending().erase(this); }

    static std::set<ClosedWindow*>& Pending() {
        static auto* pending = new std::set<ClosedWindow*>;
        return *pending;
    }

private:
    std::unique_ptr<Window> m_window;
};

// Never destroyed itself: the application's end empties it, and that may come
// after the statics are gone.
std::map<std::string, std::unique_ptr<Window>, std::less<>>& Registry() {
    static auto* registry = new std::map<std::string, std::unique_ptr<Window>, std::less<>>;
    return *registry;
}

void DestroyPendingWindows() {
    while (!ClosedWindow::Pending().empty()) delete *ClosedWindow::Pending().begin();
}

// Windows must go before the application object that their widgets need.
void DestroyAllWindows() {
    auto windows = std::move(Registry());
    Registry().clear();
    windows.clear();
    DestroyPendingWindows();
}

void EnsureCleanupAtExit() {
    static const bool added = [] {
        qAddPostRoutine(DestroyAllWindows);
        return true;
    }();
    (void)added;
}

}  // namespace

Window* GetImplicitWindow(std::string_view fullName) {
    CheckUIThread("GetImplicitWindow");
    const auto found = Registry().find(fullName);
    return found == Registry().end() ? nullptr : found->second.get();
}

Window& ConstructImplicitWindow(std::string_view fullName, std::unique_ptr<Window> window) {
    CheckUIThread("Window.Constructor");
    EnsureCleanupAtExit();
    Window& constructed = *window;
    Registry().insert_or_assign(std::string(fullName), std::move(window));
    try {
        constructed.Constructor(std::string(fullName));
    } catch (...) {
        ReleaseImplicitWindow(constructed);
        throw;
    }
    return constructed;
}

void ReleaseImplicitWindow(Window& window) {
    auto& registry = Registry();
    for (auto entry = registry.begin(); entry != registry.end(); ++entry) {
        if (entry->second.get() != &window) continue;
        auto* closed = new ClosedWindow(std::move(entry->second));
        registry.erase(entry);
        closed->deleteLater();
        return;
    }
}

void DiscardImplicitWindows() {
    CheckUIThread("DiscardImplicitWindows");
    DestroyAllWindows();
}
