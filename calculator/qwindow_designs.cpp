// The designs of the method-information window and of its two controls,
// each built once.
#include "qwindow_designs.h"

#include <cstdint>
#include <string_view>

#include "design.h"

namespace {

// Where the probability algorithm comes from, and the program's ownership notice.
constexpr std::string_view kInformationText =
    "Probability calculation via Algorithm 8.7 from: Cooke, D., Craven, A. H., & Clarke, G. M. (1990). "
    "Basic statistical computing (2nd ed.). Edward Arnold.\r\n"
    "\r\n"
    "Vornel is copyright 2026 the Vornel developers. All rights reserved. ";

// The least 32-bit signed integer, given as the Index of both controls in this window.
constexpr std::int64_t kNoIndex = -2147483648LL;

}  // namespace

namespace QwindowDesigns {

// The static local is built on the first call only, with initialisation the language makes safe
// across threads, and every later call returns the same string.
const std::string& Window() {
    // The window is 500 by 367 and not resizeable, so the control positions below are fixed
    // against those sizes.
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

// The text sits below the picture: top 242 plus height 107 ends at 349, within the height of 367;
// left 27 plus width 460 ends at 487, within the width of 500.
const std::string& StaticText1() {
    // Multiline is on, so the \r\n breaks in kInformationText show as separate lines; TabIndex 0
    // puts it before the canvas, which has 1.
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

// The canvas is centred across the window: (500 - 282) / 2 gives its left of 109, so it spans 109
// to 391. From top 14 with height 216 it ends at 230, which leaves 12 pixels above the text at
// 242.
const std::string& Canvas1() {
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

}  // namespace QwindowDesigns
