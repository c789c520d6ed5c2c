// The implicit instances: one window per window class, kept under the class's
// full name from its construction until it is closed.
#pragma once

#include <memory>
#include <string_view>

#include "runtime.h"
#include "window.h"

// The live instance held under the full name, or nil.
Window* GetImplicitWindow(std::string_view fullName);

// Registers the window under the full name, then constructs it (its hooks
// run); a hook reaching for the instance finds this one. If construction
// raises, the half-built window is dropped and the exception passes on.
Window& ConstructImplicitWindow(std::string_view fullName, std::unique_ptr<Window> window);

// The accessor of a window class, one line each:
//   class Qwindow& Qwindow() { return ImplicitWindow<class Qwindow>("Qwindow.Qwindow"); }
template <class W>
W& ImplicitWindow(std::string_view fullName) {
    CheckUIThread(fullName);
    Window* window = GetImplicitWindow(fullName);
    if (window == nullptr) window = &ConstructImplicitWindow(fullName, std::make_unique<W>());
    if (auto* cast = dynamic_cast<W*>(window)) return *cast;
    throw IllegalCastException(window->DesignName(), std::string(fullName));
}

// Drops a closing window from the implicit instances and destroys it once
// control is back in the event loop, never inside its own event.
void ReleaseImplicitWindow(Window& window);

// For tests: destroys every implicit instance now, without Close events.
void DiscardImplicitWindows();
