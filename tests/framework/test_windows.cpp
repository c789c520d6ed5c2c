// The test windows: designs written with Design, controls built and bound
// the way the program's windows do it.
#include "test_windows.h"

#include "implicit_window.h"

namespace {

// The properties every test control shares. An empty parent means none, and callers append extra
// Design bytes by plain string concatenation.
std::string ControlDesign(std::string_view name, std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t height, std::int64_t tabIndex, std::string_view parent = "") {
    return Design()
        .String("Name", name)
        .Integer("Left", left)
        .Integer("Top", top)
        .Integer("Width", width)
        .Integer("Height", height)
        .Integer("TabIndex", tabIndex)
        .Boolean("TabStop", true)
        .String("InitialParent", parent)
        .Boolean("Visible", true)
        .Bytes();
}

// Only Type varies: TestWnd uses 0 and PlainWnd uses 2.
std::string WindowDesign(std::int64_t type) {
    return Design()
        .Integer("Width", 400)
        .Integer("Height", 300)
        .Integer("Type", type)
        .String("Title", "Test")
        .Boolean("HasCloseButton", true)
        .Boolean("HasMaximizeButton", false)
        .Boolean("HasMinimizeButton", true)
        .Boolean("Resizeable", false)
        .Boolean("Visible", true)
        .Boolean("HasBackgroundColor", true)
        .Color("BackgroundColor", 0xFFFFFF)
        .Bytes();
}

}  // namespace

// A function-local static, made on first use and shared by every window and test, that counts
// constructions and destructions and records handler calls in order.
EventLog& Log() {
    static EventLog log;
    return log;
}

// The window is given the list of events it handles.
TestWnd::TestWnd()
    : Window({WindowEvent::Layout, WindowEvent::CreateControls, WindowEvent::AddMenuHandlers,
              WindowEvent::Activate, WindowEvent::Close}) {
    ++Log().constructed;
}

TestWnd::~TestWnd() { ++Log().destroyed; }

void TestWnd::Layout() { SetProperties(*this, WindowDesign(0)); }

void TestWnd::CreateControls() {
    // The signature string is passed with the handler to Bind.
    CreateControl<TextField>("field", ControlDesign("field", 10, 10, 80, 22, 1))
        .KeyDown.Bind("( TextField, String ) as Boolean", this, &TestWnd::field_KeyDown);
    CreateControl<TextField>("other", ControlDesign("other", 100, 10, 80, 22, 2));
    PushButton& button = CreateControl<PushButton>(
        "button", ControlDesign("button", 10, 250, 80, 30, 5) + Design().String("Caption", "Go").Boolean("Default", true).Bytes());
    button.MouseDown.Bind("( PushButton, Integer, Integer ) as Boolean", this, &TestWnd::button_MouseDown);
    button.Action.Bind("( PushButton )", this, &TestWnd::button_Action);
    CreateControl<RadioButton>("r1", ControlDesign("r1", 10, 50, 150, 18, 3) + Design().String("Caption", "One").Bytes())
        .Action.Bind("( RadioButton )", this, &TestWnd::r1_Action);
    CreateControl<RadioButton>("r2", ControlDesign("r2", 170, 50, 150, 18, 4) + Design().String("Caption", "Two").Bytes());
    CreateControl<GroupBox>("box", ControlDesign("box", 27, 100, 140, 120, 6) + Design().String("Caption", "Box").Bytes());
    // Its parent is the group box, and it has tab index 0.
    CreateControl<Label>("inner", ControlDesign("inner", 52, 192, 80, 18, 0, "box") + Design().String("Value", "In").Bytes());
    CreateControl<Canvas>("canvas", ControlDesign("canvas", 200, 100, 100, 100, 7));
}

void TestWnd::AddMenuHandlers(Window& target) {
    // The handler records its call and returns true.
    target.AddMenuHandler("TestItem", [] {
        Log().entries.push_back("TestItem");
        return true;
    });
}

void TestWnd::Event_Activate() { Log().entries.push_back("Activate"); }

void TestWnd::Event_Close() { Log().entries.push_back("Close"); }

// Calls the test's keyFailure hook, if one is set, after recording the key. It returns true only
// when swallowDigits is set and the key starts with a digit, so "7" gives true while "a" and an
// empty key give false.
bool TestWnd::field_KeyDown(TextField&, const std::string& key) {
    Log().entries.push_back("field.KeyDown " + key);
    if (Log().keyFailure) Log().keyFailure();
    return Log().swallowDigits && !key.empty() && key[0] >= '0' && key[0] <= '9';
}

bool TestWnd::button_MouseDown(PushButton&, std::int64_t x, std::int64_t y) {
    Log().entries.push_back("button.MouseDown " + std::to_string(x) + "," + std::to_string(y));
    // Always false, after recording the coordinates.
    return false;
}

void TestWnd::button_Action(PushButton&) { Log().entries.push_back("button.Action"); }

void TestWnd::r1_Action(RadioButton&) { Log().entries.push_back("r1.Action"); }

// Returns the implicit window registered as "TestWnd.TestWnd".
class TestWnd& TestWnd() { return ImplicitWindow<class TestWnd>("TestWnd.TestWnd"); }

// Unlike TestWnd, this window handles KeyDown and MouseDown itself.
PlainWnd::PlainWnd()
    : Window({WindowEvent::Layout, WindowEvent::CreateControls, WindowEvent::KeyDown, WindowEvent::MouseDown}) {}

void PlainWnd::Layout() { SetProperties(*this, WindowDesign(2)); }

void PlainWnd::CreateControls() {
    CreateControl<Label>("label", ControlDesign("label", 5, 113, 390, 21, 0) + Design().String("Value", "Credit").Bytes());
    CreateControl<Canvas>("canvas", ControlDesign("canvas", 5, 40, 390, 76, 2) + Design().Boolean("AllowFocus", false).Bytes());
    // A single-run timer with a period of 300; its Action only records a log entry.
    CreateControl<Timer>("Timer1", Design().Integer("Period", 300).Integer("RunMode", Timer::Single).Bytes())
        .Action.Bind("( Timer )", this, &PlainWnd::Timer1_Action);
}

bool PlainWnd::Event_KeyDown(const std::string& key) {
    Log().entries.push_back("PlainWnd.KeyDown " + key);
    // Same digit rule as field_KeyDown, but with no failure hook.
    return Log().swallowDigits && !key.empty() && key[0] >= '0' && key[0] <= '9';
}

bool PlainWnd::Event_MouseDown(std::int64_t x, std::int64_t y) {
    Log().entries.push_back("PlainWnd.MouseDown " + std::to_string(x) + "," + std::to_string(y));
    return false;
}

void PlainWnd::Timer1_Action(Timer&) { Log().entries.push_back("Timer1.Action"); }

// Returns the implicit window registered as "PlainWnd.PlainWnd".
class PlainWnd& PlainWnd() { return ImplicitWindow<class PlainWnd>("PlainWnd.PlainWnd"); }
