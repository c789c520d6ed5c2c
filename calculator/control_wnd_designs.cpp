// The main window's designs: the values each class of control shares are
// written once by its builder, and each control's row gives the rest.
#include "control_wnd_designs.h"

#include <cstdint>
#include <string_view>

#include "design.h"
#include "version_data.h"

namespace {

constexpr std::int64_t kNoIndex = -2147483648;  // known by its name alone
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xCC0000;
// The TextAlignment value every text field gets and that labels get unless their look gives
// another.
constexpr std::int64_t kCentred = 2;

// Names for Placement's positional booleans, so the rows below read as words.
constexpr bool kShown = true;
constexpr bool kHidden = false;
constexpr bool kEnabled = true;
constexpr bool kDisabled = false;
constexpr bool kTabStop = true;
constexpr bool kNoTabStop = false;
// An empty parent puts the control on the window itself rather than inside a group box.
constexpr std::string_view kOnWindow = "";

// None sets none of the four edge locks, LeftAndTop sets left and top, and All sets all four.
enum class Locks { None, All, LeftAndTop };

// Rows fill this by position, so the order of its fields is the order of every brace list below.
struct Placement {
    std::string_view name;
    std::int64_t left, top, width, height;
    bool visible, enabled;
    std::int64_t tabIndex;
    bool tabStop;
    std::string_view parent;
    Locks locks;
};

// Writes the records every control shares, to which each class builder then appends its own. Only
// PushButton1 passes false for transparent.
Design ControlRecords(const Placement& place, bool transparent = true) {
    // lockLeftTop is set for anything but None and lockAll only for All, so LeftAndTop locks left
    // and top but not right and bottom.
    const bool lockAll = place.locks == Locks::All;
    const bool lockLeftTop = place.locks != Locks::None;
    Design design;
    // Every control gets kNoIndex, tab panel 0, an empty tooltip and AllowAutoDeactivate set to
    // true.
    design.String("Name", place.name)
        .Integer("Index", kNoIndex)
        .Integer("Left", place.left)
        .Integer("Top", place.top)
        .Integer("Width", place.width)
        .Integer("Height", place.height)
        .Boolean("LockLeft", lockLeftTop)
        .Boolean("LockTop", lockLeftTop)
        .Boolean("LockRight", lockAll)
        .Boolean("LockBottom", lockAll)
        .Integer("TabIndex", place.tabIndex)
        .Boolean("TabStop", place.tabStop)
        .Integer("TabPanelIndex", 0)
        .String("InitialParent", place.parent)
        .String("Tooltip", "")
        .Boolean("Transparent", transparent)
        .Boolean("Enabled", place.enabled)
        .Boolean("Visible", place.visible)
        .Boolean("AllowAutoDeactivate", true);
    return design;
}

// Appends the font records to the same Design and returns it, so callers can keep chaining or
// finish with Bytes. The font name, unit, italic and underline are the same for every control.
Design& FontRecords(Design& design, float size, bool bold) {
    return design.String("FontName", "System")
        .Single("FontSize", size)
        .ByteEnumeration("FontUnit", 0)
        .Boolean("Bold", bold)
        .Boolean("Italic", false)
        .Boolean("Underline", false);
}

// The defaults give red, centred, 12-point, non-bold text. Rows override them from the front in
// field order, so {"two-tailed", 0x777777} changes only the colour.
struct LabelLook {
    std::string_view text;
    std::uint32_t textColor = kRed;
    float fontSize = 12;
    bool bold = false;
    std::int64_t alignment = kCentred;
};

// Every label keeps all four edge locks.
std::string LabelDesign(std::string_view name, std::int64_t left, std::int64_t top, std::int64_t width,
                        std::int64_t height, bool visible, bool enabled, std::int64_t tabIndex, bool tabStop,
                        std::string_view parent, const LabelLook& look) {
    // Labels always take Locks::All, whatever the row.
    Design design = ControlRecords({name, left, top, width, height, visible, enabled, tabIndex, tabStop, parent, Locks::All});
    design.Boolean("Multiline", false)
        .Boolean("Selectable", false)
        .Integer("TextAlignment", look.alignment)
        .Color("TextColor", look.textColor)
        .String("Value", look.text);
    FontRecords(design, look.fontSize, look.bold);
    return std::move(design.String("DataSource", "").String("DataField", "")).Bytes();
}

// Both flags default to false, so the entry fields stay editable with no spell checking. tfld and
// pfld set both flags, and dfFld sets only readOnly.
struct ResultField {
    bool readOnly = false;
    bool spellChecking = false;
};

// Every text field is 80 x 22, hidden, empty, with all four edge locks.
std::string TextFieldDesign(std::string_view name, std::int64_t left, std::int64_t top, bool enabled,
                            std::int64_t tabIndex, bool tabStop, std::string_view parent, ResultField result = {}) {
    // Width, height, hidden state and all four locks are fixed here; a row gives only the
    // position, enabled state, tab order and parent.
    Design design = ControlRecords({name, left, top, 80, 22, kHidden, enabled, tabIndex, tabStop, parent, Locks::All});
    design.Color("BackgroundColor", kWhite)
        .Boolean("HasBorder", true)
        .String("Format", "")
        .Boolean("Password", false)
        .Color("TextColor", kBlack)
        .Boolean("AllowFocusRing", true);
    FontRecords(design, 12, false);
    return std::move(design.String("Hint", "")
                         .String("Value", "")
                         .Boolean("AllowTabs", false)
                         .Integer("TextAlignment", kCentred)
                         .Boolean("AllowSpellChecking", result.spellChecking)
                         .Integer("MaximumCharactersAllowed", 0)
                         .String("ValidationMask", "")
                         .Boolean("ReadOnly", result.readOnly)
                         .String("DataSource", "")
                         .String("DataField", ""))
        .Bytes();
}

// Takes a full Placement so the locks can differ: GroupBox1 has none, while GroupBox2 and typeBox
// have all four. Only typeBox is bold.
std::string GroupBoxDesign(const Placement& place, std::string_view caption, bool bold) {
    Design design = ControlRecords(place);
    design.String("Caption", caption);
    return std::move(FontRecords(design, 12, bold)).Bytes();
}

// A horizontal line across the width of its group box.
std::string SeparatorDesign(std::string_view name, std::int64_t left, std::string_view parent) {
    // Every separator sits at top 277, is 140 wide like its group box, is hidden, and has tab
    // index 6 and no locks. Its left is the group box's left, 27 or 188.
    return ControlRecords({name, left, 277, 140, 5, kHidden, kEnabled, 6, kTabStop, parent, Locks::None}).Bytes();
}

// Only PushButton1 overrides these defaults, with a larger bold font on an opaque ground.
struct ButtonLook {
    float fontSize = 12;
    bool bold = false;
    bool transparent = true;
};

// Every push button is 30 high at the window's foot, shown, enabled and Default.
std::string PushButtonDesign(std::string_view name, std::int64_t left, std::int64_t width, std::string_view caption,
                             std::int64_t tabIndex, bool tabStop, Locks locks, ButtonLook look = {}) {
    // Top 360 and height 30 are fixed for every push button; the row gives left, width and
    // caption.
    Design design = ControlRecords({name, left, 360, width, 30, kShown, kEnabled, tabIndex, tabStop, kOnWindow, locks},
                                   look.transparent);
    // Every push button is marked Default and none is marked Cancel.
    design.Integer("MacButtonStyle", 0).Boolean("Cancel", false).String("Caption", caption).Boolean("Default", true);
    return std::move(FontRecords(design, look.fontSize, look.bold)).Bytes();
}

// Every radio button starts unselected, shown and enabled, without edge locks.
std::string RadioButtonDesign(std::string_view name, std::int64_t left, std::int64_t width, std::string_view caption,
                              std::int64_t tabIndex) {
    // Top 130 places every radio button inside typeBox, which spans tops 123 to 155.
    Design design = ControlRecords({name, left, 130, width, 18, kShown, kEnabled, tabIndex, kTabStop, kOnWindow, Locks::None});
    design.String("Caption", caption);
    FontRecords(design, 12, false);
    return std::move(design.Boolean("Value", false)).Bytes();
}

}  // namespace

namespace ControlWndDesigns {

// Built once into a function-local static on first call, so the returned reference stays valid for
// the rest of the program; each design function below works the same way. The height can range up
// to 500, but the window is not resizeable.
const std::string& Window() {
    static const std::string design = Design()
                                          .Integer("Width", 500)
                                          .Integer("Height", 400)
                                          .Integer("MinimumWidth", 64)
                                          .Integer("MinimumHeight", 64)
                                          .Integer("MaximumWidth", 500)
                                          .Integer("MaximumHeight", 500)
                                          .Integer("Type", 0)
                                          .String("Title", "Vornel")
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
                                          .Color("BackgroundColor", kWhite)
                                          .Boolean("MenuBarVisible", true)
                                          .Boolean("LiveResize", false)
                                          .Bytes();
    return design;
}

const std::string& n2text() {
    // Same left and width as rtext, one pixel lower; IBtn_Action and RBtn_Action show only one of
    // the two.
    static const std::string design =
        LabelDesign("n2text", 214, 308, 80, 18, kHidden, kEnabled, 0, kNoTabStop, kOnWindow, {"N"});
    return design;
}

const std::string& rfld() {
    // Same spot as n2fld, but placed on the window rather than in GroupBox2, with tab index 8.
    static const std::string design = TextFieldDesign("rfld", 213, 287, kEnabled, 8, kTabStop, kOnWindow);
    return design;
}

const std::string& GroupBox2() {
    static const std::string design =
        GroupBoxDesign({"GroupBox2", 188, 167, 140, 165, kHidden, kEnabled, 2, kTabStop, kOnWindow, Locks::All},
                       "Sample 2", false);
    return design;
}

const std::string& m2fld() {
    // The Sample 2 fields take tab indexes 3, 4 and 5; the Sample 1 fields take 0, 1 and 2.
    static const std::string design = TextFieldDesign("m2fld", 213, 192, kEnabled, 3, kTabStop, "GroupBox2");
    return design;
}

const std::string& sd2fld() {
    static const std::string design = TextFieldDesign("sd2fld", 213, 237, kEnabled, 4, kTabStop, "GroupBox2");
    return design;
}

const std::string& n2fld() {
    static const std::string design = TextFieldDesign("n2fld", 213, 287, kEnabled, 5, kTabStop, "GroupBox2");
    return design;
}

const std::string& StaticText3() {
    static const std::string design =
        LabelDesign("StaticText3", 213, 214, 80, 18, kHidden, kEnabled, 4, kNoTabStop, "GroupBox2", {"Mean"});
    return design;
}

const std::string& StaticText4() {
    static const std::string design = LabelDesign("StaticText4", 199, 259, 110, 18, kHidden, kEnabled, 5, kNoTabStop,
                                                  "GroupBox2", {"Standard Deviation"});
    return design;
}

const std::string& Sep2() {
    static const std::string design = SeparatorDesign("Sep2", 188, "GroupBox2");
    return design;
}

const std::string& rtext() {
    static const std::string design =
        LabelDesign("rtext", 214, 307, 80, 18, kHidden, kEnabled, 7, kNoTabStop, "GroupBox2", {"r"});
    return design;
}

const std::string& GroupBox1() {
    static const std::string design =
        GroupBoxDesign({"GroupBox1", 27, 167, 140, 165, kHidden, kEnabled, 3, kTabStop, kOnWindow, Locks::None},
                       "Sample 1", false);
    return design;
}

const std::string& m1fld() {
    static const std::string design = TextFieldDesign("m1fld", 52, 192, kEnabled, 0, kTabStop, "GroupBox1");
    return design;
}

const std::string& sd1fld() {
    static const std::string design = TextFieldDesign("sd1fld", 52, 237, kEnabled, 1, kTabStop, "GroupBox1");
    return design;
}

const std::string& n1fld() {
    static const std::string design = TextFieldDesign("n1fld", 52, 287, kEnabled, 2, kTabStop, "GroupBox1");
    return design;
}

const std::string& StaticText1() {
    static const std::string design =
        LabelDesign("StaticText1", 52, 214, 80, 18, kHidden, kEnabled, 3, kNoTabStop, "GroupBox1", {"Mean"});
    return design;
}

const std::string& StaticText2() {
    static const std::string design = LabelDesign("StaticText2", 38, 259, 110, 18, kHidden, kEnabled, 4, kNoTabStop,
                                                  "GroupBox1", {"Standard Deviation"});
    return design;
}

const std::string& StaticText7() {
    static const std::string design =
        LabelDesign("StaticText7", 46, 308, 95, 18, kHidden, kEnabled, 5, kNoTabStop, "GroupBox1", {"N"});
    return design;
}

const std::string& Sep1() {
    static const std::string design = SeparatorDesign("Sep1", 27, "GroupBox1");
    return design;
}

const std::string& HarnetTitle() {
    static const std::string design =
        std::move(ControlRecords({"HarnetTitle", 6, 2, 488, 73, kShown, kEnabled, 4, kNoTabStop, kOnWindow, Locks::All})
                      .Boolean("AllowFocusRing", true)
                      .Boolean("AllowFocus", false)
                      .Boolean("AllowTabs", false)
                      .Boolean("DoubleBuffer", false)
                      .Boolean("Transparent", true))
            .Bytes();
    return design;
}

const std::string& CalcBtn() {
    // Calculate at left 21 and Clear at left 401, both 80 wide and outside the tab order.
    static const std::string design = PushButtonDesign("CalcBtn", 21, 80, "Calculate", 5, kNoTabStop, Locks::All);
    return design;
}

const std::string& ClearBtn() {
    static const std::string design = PushButtonDesign("ClearBtn", 401, 80, "Clear", 6, kNoTabStop, Locks::All);
    return design;
}

const std::string& copyright() {
    // The version text in a 10-point label just below the title canvas, hidden until the pointer
    // enters the canvas.
    static const std::string design = LabelDesign("copyright", 6, 72, 488, 16, kHidden, kEnabled, 7, kNoTabStop,
                                                  kOnWindow, {VORNEL_LONG_VERSION, 0x808080, 10});
    return design;
}

const std::string& tfld() {
    // The results form a column at left 369: dfFld at top 192, tfld at 237 and pfld at 287, each
    // with its label just below it.
    static const std::string design =
        TextFieldDesign("tfld", 369, 237, kDisabled, 8, kNoTabStop, kOnWindow, {.readOnly = true, .spellChecking = true});
    return design;
}

const std::string& pfld() {
    static const std::string design =
        TextFieldDesign("pfld", 369, 287, kDisabled, 9, kNoTabStop, kOnWindow, {.readOnly = true, .spellChecking = true});
    return design;
}

const std::string& dtail() {
    // Disabled and hidden like the results above it, yet, unlike them, a tab stop.
    static const std::string design = LabelDesign("dtail", 370, 309, 80, 20, kHidden, kDisabled, 10, kTabStop,
                                                  kOnWindow, {"two-tailed", 0x777777});
    return design;
}

const std::string& IBtn() {
    // IBtn spans 23 to 173 and RBtn 190 to 305, both inside typeBox's 19 to 319.
    static const std::string design = RadioButtonDesign("IBtn", 23, 150, "Independent Means", 12);
    return design;
}

const std::string& RBtn() {
    static const std::string design = RadioButtonDesign("RBtn", 190, 115, "Related Means", 13);
    return design;
}

const std::string& typeBox() {
    // An empty, bold-captioned frame, 300 by 32, around the two radio buttons.
    static const std::string design =
        GroupBoxDesign({"typeBox", 19, 123, 300, 32, kShown, kEnabled, 14, kTabStop, kOnWindow, Locks::All}, "", true);
    return design;
}

const std::string& ttext() {
    static const std::string design = LabelDesign("ttext", 369, 258, 80, 18, kHidden, kDisabled, 15, kNoTabStop,
                                                  kOnWindow, {"t", 0x999999, 12, true});
    return design;
}

const std::string& dfFld() {
    static const std::string design =
        TextFieldDesign("dfFld", 369, 192, kDisabled, 16, kNoTabStop, kOnWindow, {.readOnly = true});
    return design;
}

const std::string& dfText() {
    static const std::string design = LabelDesign("dfText", 369, 214, 80, 18, kHidden, kDisabled, 17, kNoTabStop,
                                                  kOnWindow, {"df", 0x999999, 12, true});
    return design;
}

// White on a transparent ground over the white window: present, yet unreadable.
const std::string& StaticText5() {
    // The look's fields, in order, give the text, the colour, size 0, bold and alignment 0.
    static const std::string design = LabelDesign("StaticText5", 283, 338, 12, 20, kShown, kEnabled, 18, kTabStop,
                                                  kOnWindow, {"Untitled", kWhite, 0, true, 0});
    return design;
}

const std::string& PushButton1() {
    // The "?" button, 50 wide, locks only its left and top edges and is the only control drawn
    // opaque.
    static const std::string design = PushButtonDesign("PushButton1", 226, 50, "?", 19, kTabStop, Locks::LeftAndTop,
                                                       {.fontSize = 14, .bold = true, .transparent = false});
    return design;
}

}  // namespace ControlWndDesigns
