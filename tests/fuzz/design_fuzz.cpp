// Applies arbitrary bytes as a design to a window or to a control of each
// class: a bad design may raise a RuntimeException and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "design.h"
#include "exceptions.h"
#include "group_box.h"
#include "implicit_window.h"
#include "label.h"
#include "push_button.h"
#include "radio_button.h"
#include "runtime.h"
#include "separator.h"
#include "text_area.h"
#include "text_field.h"
#include "timer.h"
#include "window.h"

namespace {

class FuzzWnd : public Window {
public:
    FuzzWnd() : Window({}) {}
};

std::vector<Designable*>& Receivers() {
    static std::vector<Designable*> receivers;
    return receivers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    RuntimeInit(*argc, *argv);
    Window& window = ImplicitWindow<FuzzWnd>("FuzzWnd.FuzzWnd");
    Receivers() = {
        &window,
        &window.NewControl<GroupBox>("box"),
        &window.NewControl<Label>("label"),
        &window.NewControl<TextField>("field"),
        &window.NewControl<TextArea>("area"),
        &window.NewControl<PushButton>("button"),
        &window.NewControl<RadioButton>("radio"),
        &window.NewControl<Canvas>("canvas"),
        &window.NewControl<Separator>("separator"),
        &window.NewControl<Timer>("timer"),
    };
    return 0;
}

// The first byte picks the receiver, the rest is the design.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Designable& receiver = *Receivers()[data[0] % Receivers().size()];
    const std::string_view design(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        SetProperties(receiver, design);
    } catch (const RuntimeException&) {
    }
    return 0;
}
