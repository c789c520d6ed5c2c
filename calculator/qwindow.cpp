// The method-information window: its two controls, and closing by hiding.
#include "qwindow.h"

#include "implicit_window.h"
#include "pictures.h"
#include "qwindow_designs.h"

// The base class is given the five events this class overrides: Layout, CreateControls, Close,
// MouseDown and KeyDown.
Qwindow::Qwindow()
    : Window({WindowEvent::Layout, WindowEvent::CreateControls, WindowEvent::Close, WindowEvent::MouseDown,
              WindowEvent::KeyDown}) {}

void Qwindow::Layout() {
    SetProperties(*this, QwindowDesigns::Window());
}

void Qwindow::CreateControls() {
    CreateControls0();
}

void Qwindow::CreateControls0() {
    CreateControl<TextArea>("StaticText1", QwindowDesigns::StaticText1());

    // Unlike StaticText1, which CreateControl builds from its design in one step, the canvas is
    // made bare, gets the tformula picture as backdrop, and only then takes its design.
    NewControl<Canvas>("Canvas1");
    Canvas1().Backdrop(tformula());
    SetProperties(Canvas1(), QwindowDesigns::Canvas1());
}

TextArea& Qwindow::StaticText1() {
    return ControlAs<TextArea>("StaticText1");
}

Canvas& Qwindow::Canvas1() {
    return ControlAs<Canvas>("Canvas1");
}

// Closing hides the single instance instead of destroying it, so a later call to Qwindow() reaches
// the same window.
void Qwindow::Event_Close() {
    ::Qwindow().Hide();
}

// Returns false, leaving the press unhandled.
bool Qwindow::Event_MouseDown(std::int64_t /*x*/, std::int64_t /*y*/) {
    return false;
}

bool Qwindow::Event_KeyDown(const std::string& /*key*/) {
    return false;
}

// The class keyword is needed because this function has the same name as the class.
class Qwindow& Qwindow() {
    return ImplicitWindow<class Qwindow>("Qwindow.Qwindow");
}
