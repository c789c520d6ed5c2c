// The splash and About window: its designs, its controls, and the handlers
// that hand over to the main window.
#include "about_wnd.h"

#include "control_wnd.h"
#include "implicit_window.h"
#include "pictures.h"
#include "version_data.h"

namespace {

// The lowest value a 32-bit signed integer can hold; the label and canvas designs both give it as
// their Index.
constexpr std::int64_t kNoIndex = -2147483648LL;

const std::string& WindowDesign() {
    // Built on the first call and kept for the life of the process; C++ runs the first
    // initialisation of a function-local static exactly once, even with concurrent callers. The
    // window has no close, minimise, maximise or full-screen button and cannot be resized. Visible
    // set to true is what makes it appear once it is built.
    static const std::string design = Design()
        .Integer("Width", 500)
        .Integer("Height", 200)
        .Integer("MinimumWidth", 64)
        .Integer("MinimumHeight", 64)
        .Integer("MaximumWidth", 32000)
        .Integer("MaximumHeight", 32000)
        .Integer("Type", 2)
        .String("Title", "")
        .Boolean("HasCloseButton", false)
        .Boolean("HasMaximizeButton", false)
        .Boolean("HasMinimizeButton", false)
        .Boolean("HasFullScreenButton", false)
        .Boolean("Resizeable", false)
        .Boolean("Composite", false)
        .Integer("MacProcID", 0)
        .Boolean("FullScreen", false)
        .Integer("DefaultLocation", 0)
        .Boolean("Visible", true)
        .Boolean("HasBackgroundColor", true)
        .Color("BackgroundColor", 0xFFFFFF)
        .Boolean("MenuBarVisible", true)
        .Boolean("LiveResize", false)
        .Bytes();
    return design;
}

const std::string& StaticText5Design() {
    // The label's Value is the version byline from version_data.h, drawn in grey (0x808080). At
    // 490 wide from left 5 in a 500-wide window, it leaves a margin of 5 on each side.
    static const std::string design = Design()
        .String("InitialParent", "")
        .String("DataField", "")
        .String("DataSource", "")
        .Boolean("Underline", false)
        .Boolean("Italic", false)
        .Boolean("Bold", false)
        .Boolean("Visible", true)
        .Boolean("Transparent", true)
        .Color("TextColor", 0x808080)
        .Boolean("Selectable", false)
        .Boolean("Multiline", false)
        .Boolean("Enabled", true)
        .Boolean("TabStop", false)
        .Integer("TabPanelIndex", 0)
        .Integer("TabIndex", 0)
        .Boolean("LockBottom", false)
        .Boolean("LockRight", false)
        .Boolean("LockTop", false)
        .Boolean("LockLeft", false)
        .Integer("Height", 21)
        .Integer("Width", 490)
        .Integer("Top", 113)
        .Integer("Left", 5)
        .Integer("Index", kNoIndex)
        .String("Name", "StaticText5")
        .Boolean("AllowAutoDeactivate", true)
        .String("Tooltip", "")
        .Integer("TextAlignment", 2)
        .String("Value", VORNEL_LONG_VERSION)
        .String("FontName", "System")
        .Single("FontSize", 9)
        .ByteEnumeration("FontUnit", 0)
        .Bytes();
    return design;
}

const std::string& Canvas1Design() {
    // The canvas takes the same 5-to-495 span as the label and runs from top 40 down to 116. Its
    // TabStop is set but AllowFocus is not.
    static const std::string design = Design()
        .String("InitialParent", "")
        .Boolean("Transparent", true)
        .Boolean("DoubleBuffer", false)
        .Boolean("Visible", true)
        .Boolean("Enabled", true)
        .Boolean("TabStop", true)
        .Integer("TabPanelIndex", 0)
        .Integer("TabIndex", 2)
        .Boolean("LockBottom", false)
        .Boolean("LockRight", false)
        .Boolean("LockTop", false)
        .Boolean("LockLeft", false)
        .Integer("Height", 76)
        .Integer("Width", 490)
        .Integer("Top", 40)
        .Integer("Left", 5)
        .Integer("Index", kNoIndex)
        .String("Name", "Canvas1")
        .Boolean("AllowAutoDeactivate", true)
        .String("Tooltip", "")
        .Boolean("AllowFocusRing", true)
        .Boolean("AllowFocus", false)
        .Boolean("AllowTabs", false)
        .Bytes();
    return design;
}

// One shot, four seconds after the window is built.
const std::string& Timer1Design() {
    static const std::string design = Design().Integer("Period", 4000).Integer("RunMode", 1).Bytes();
    return design;
}

}  // namespace

// The base class is given the five events whose handlers this class overrides: layout, control
// creation, menu handlers, key down and mouse down.
AboutWnd::AboutWnd()
    : Window({WindowEvent::Layout, WindowEvent::CreateControls, WindowEvent::AddMenuHandlers, WindowEvent::KeyDown,
              WindowEvent::MouseDown}) {}

// The window design is applied to this window itself, not to a control.
void AboutWnd::Layout() {
    SetProperties(*this, WindowDesign());
}

void AboutWnd::CreateControls() {
    CreateControls0();
}

// Each control is made under the name its accessor later looks up, so a name changed here must
// change there too.
void AboutWnd::CreateControls0() {
    CreateControl<Label>("StaticText5", StaticText5Design());

    NewControl<Canvas>("Canvas1");
    // The backdrop is set before the canvas design is applied. tlarge() returns nil while its file
    // cannot be had, and in that case nil is what the backdrop is given.
    Canvas1().Backdrop(tlarge());
    SetProperties(Canvas1(), Canvas1Design());

    // The timer is made as wrapper_Timer1 and read back as Timer, which works because the wrapper
    // derives from Timer. Its Action is bound only after its design is applied.
    NewControl<wrapper_Timer1>("Timer1");
    SetProperties(Timer1(), Timer1Design());
    Timer1().Action.Bind("( Timer )", this, &AboutWnd::Timer1_Action);
}

Label& AboutWnd::StaticText5() {
    return ControlAs<Label>("StaticText5");
}

Canvas& AboutWnd::Canvas1() {
    return ControlAs<Canvas>("Canvas1");
}

Timer& AboutWnd::Timer1() {
    return ControlAs<Timer>("Timer1");
}

// When the one-shot timer fires, the splash gives way just as it does on a key press or a click.
void AboutWnd::Timer1_Action(Timer& /*sender*/) {
    GiveWayToMainWindow();
}

// target must be an AboutWnd; any other window raises IllegalCastException naming that window's
// design. The lambda captures the cast pointer, but AboutMenuItem_Action shows the single instance
// rather than that window.
void AboutWnd::AddMenuHandlers(Window& target) {
    auto* window = dynamic_cast<class AboutWnd*>(&target);
    if (window == nullptr) throw IllegalCastException(target.DesignName(), "AboutWnd");
    AddMenuHandler("AboutMenuItem", [window] { return window->AboutMenuItem_Action(); });
}

// Any key, whichever it is, dismisses the splash.
bool AboutWnd::Event_KeyDown(const std::string& /*key*/) {
    GiveWayToMainWindow();
    return false;
}

bool AboutWnd::Event_MouseDown(std::int64_t /*x*/, std::int64_t /*y*/) {
    GiveWayToMainWindow();
    return false;
}

// Shows the single instance again, so the splash that was hidden comes back as the About box.
bool AboutWnd::AboutMenuItem_Action() {
    ::AboutWnd().Show();
    return false;
}

// Works on the single instances, not on the window that raised the event:
// with one instance per class they are the same.
void AboutWnd::GiveWayToMainWindow() {
    ::AboutWnd().Hide();
    ControlWnd().Show();
}

// Returns the instance kept under the name "AboutWnd.AboutWnd". The class keyword is needed
// because this function hides the class's name.
class AboutWnd& AboutWnd() {
    return ImplicitWindow<class AboutWnd>("AboutWnd.AboutWnd");
}
