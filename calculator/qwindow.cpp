// The method-information window: its designs, its two controls, and closing
// by hiding.
#include "qwindow.h"

#include "implicit_window.h"
#include "information_text.h"
#include "pictures.h"

namespace {

constexpr std::int64_t kNoIndex = -2147483648LL;

const std::string& WindowDesign() {
    static const std::string design = Design()
        .Integer("Width", 500)
        .Integer("Height", 367)
        .Integer("MinimumWidth", 64)
        .Integer("MinimumHeight", 64)
        .Integer("MaximumWidth", 32000)
        .Integer("MaximumHeight", 32000)
        .Integer("Type", 0)
        .String("Title", "t-test Information")
        .Boolean("HasCloseButton", true)
        .Boolean("HasMaximizeButton", false)
        .Boolean("HasMinimizeButton", true)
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

const std::string& StaticText1Design() {
    static const std::string design = Design()
        .String("InitialParent", "")
        .String("DataField", "")
        .String("DataSource", "")
        .Boolean("ReadOnly", false)
        .Boolean("Underline", false)
        .Boolean("Italic", false)
        .Boolean("Bold", false)
        .Boolean("Visible", true)
        .Boolean("Transparent", true)
        .Color("TextColor", 0x000000)
        .Boolean("Multiline", true)
        .Double("LineSpacing", 1.0)
        .Double("LineHeight", 0.0)
        .Boolean("HideSelection", true)
        .String("Format", "")
        .Boolean("Enabled", true)
        .Boolean("TabStop", true)
        .Integer("TabPanelIndex", 0)
        .Integer("TabIndex", 0)
        .Boolean("LockBottom", false)
        .Boolean("LockRight", false)
        .Boolean("LockTop", false)
        .Boolean("LockLeft", false)
        .Integer("Height", 107)
        .Integer("Width", 460)
        .Integer("Top", 242)
        .Integer("Left", 27)
        .Integer("Index", kNoIndex)
        .String("Name", "StaticText1")
        .Boolean("AllowAutoDeactivate", true)
        .Color("BackgroundColor", 0xFFFFFF)
        .Boolean("HasBorder", false)
        .String("Tooltip", "")
        .Boolean("HasHorizontalScrollbar", false)
        .Boolean("HasVerticalScrollbar", false)
        .Boolean("AllowStyledText", true)
        .Boolean("AllowFocusRing", false)
        .String("FontName", "System")
        .Single("FontSize", 12)
        .ByteEnumeration("FontUnit", 0)
        .String("Value", kInformationText)
        .Boolean("AllowTabs", false)
        .Integer("TextAlignment", 1)
        .Boolean("AllowSpellChecking", false)
        .Integer("MaximumCharactersAllowed", 0)
        .String("ValidationMask", "")
        .Bytes();
    return design;
}

const std::string& Canvas1Design() {
    static const std::string design = Design()
        .String("InitialParent", "")
        .Boolean("Transparent", true)
        .Boolean("DoubleBuffer", false)
        .Boolean("Visible", true)
        .Boolean("Enabled", true)
        .Boolean("TabStop", false)
        .Integer("TabPanelIndex", 0)
        .Integer("TabIndex", 1)
        .Boolean("LockBottom", false)
        .Boolean("LockRight", false)
        .Boolean("LockTop", false)
        .Boolean("LockLeft", false)
        .Integer("Height", 216)
        .Integer("Width", 282)
        .Integer("Top", 14)
        .Integer("Left", 109)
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

}  // namespace

Qwindow::Qwindow()
    : Window({WindowEvent::Layout, WindowEvent::CreateControls, WindowEvent::Close, WindowEvent::MouseDown,
              WindowEvent::KeyDown}) {}

void Qwindow::Layout() {
    SetProperties(*this, WindowDesign());
}

void Qwindow::CreateControls() {
    CreateControls0();
}

void Qwindow::CreateControls0() {
    CreateControl<TextArea>("StaticText1", StaticText1Design());

    NewControl<Canvas>("Canvas1");
    Canvas1().Backdrop(tformula());
    SetProperties(Canvas1(), Canvas1Design());
}

TextArea& Qwindow::StaticText1() {
    return ControlAs<TextArea>("StaticText1");
}

Canvas& Qwindow::Canvas1() {
    return ControlAs<Canvas>("Canvas1");
}

void Qwindow::Event_Close() {
    ::Qwindow().Hide();
}

bool Qwindow::Event_MouseDown(std::int64_t /*x*/, std::int64_t /*y*/) {
    return false;
}

bool Qwindow::Event_KeyDown(const std::string& /*key*/) {
    return false;
}

class Qwindow& Qwindow() {
    return ImplicitWindow<class Qwindow>("Qwindow.Qwindow");
}
