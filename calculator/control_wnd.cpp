// The main window: its construction (design, controls, bindings), the
// handlers of its controls and of its own events, and its menu items.
#include "control_wnd.h"

#include <variant>

#include "about_wnd.h"
#include "alert.h"
#include "calculation.h"
#include "control_wnd_designs.h"
#include "globals.h"
#include "implicit_window.h"
#include "menu.h"
#include "message_dialog.h"
#include "pictures.h"
#include "qwindow.h"
#include "runtime.h"
#include "text_number.h"

namespace {

// The signature strings handed to Bind, one per kind of handler, each matching the parameter list
// of the handlers it is bound with.
constexpr const char* kKeyDownSignature = "( TextField, String ) as Boolean";
constexpr const char* kCanvasSignature = "( Canvas )";
constexpr const char* kPushButtonSignature = "( PushButton )";
constexpr const char* kRadioButtonSignature = "( RadioButton )";
constexpr const char* kGroupBoxMouseDownSignature = "( GroupBox, Integer, Integer ) as Boolean";
constexpr const char* kPushButtonMouseDownSignature = "( PushButton, Integer, Integer ) as Boolean";

// True swallows the key: only '-', '.', '/', the digits, backspace and tab pass.
bool RefuseNonNumericKey(const std::string& key) {
    // Codes 45 through 57 cover '-', '.', '/' and the digits, while 8 and 9 are backspace and tab.
    // The strict lower bound refuses ',' (44), and letters, including 'e', are refused with a
    // beep.
    const std::int64_t code = Asc(key);
    if ((code > 44 && code < 58) || code == 8 || code == 9) return false;
    Beep();
    return true;
}

}  // namespace

// The base receives the six window events this class handles, one for each of its overrides.
ControlWnd::ControlWnd()
    : Window({WindowEvent::Layout, WindowEvent::CreateControls, WindowEvent::AddMenuHandlers, WindowEvent::Activate,
              WindowEvent::Close, WindowEvent::EnableMenuItems}) {}

// The class keyword names the type rather than this function of the same name. The instance is
// looked up under the given name.
class ControlWnd& ControlWnd() {
    return ImplicitWindow<class ControlWnd>("ControlWnd.ControlWnd");
}

// The menu bar is put in place before the window's design properties are applied.
void ControlWnd::Layout() {
    MenuBar(Menu());
    SetProperties(*this, ControlWndDesigns::Window());
}

// Controls are built in two batches. Their order is the creation order that the accessors in the
// header follow.
void ControlWnd::CreateControls() {
    CreateControls0();
    CreateControls1();
}

void ControlWnd::CreateControls0() {
    // Each control is created under its name before any handler is bound to it, because the
    // accessors used by Bind look the control up by that name.
    CreateControl<Label>("n2text", ControlWndDesigns::n2text());
    CreateControl<TextField>("rfld", ControlWndDesigns::rfld());
    CreateControl<GroupBox>("GroupBox2", ControlWndDesigns::GroupBox2());
    CreateControl<TextField>("m2fld", ControlWndDesigns::m2fld());
    m2fld().KeyDown.Bind(kKeyDownSignature, this, &ControlWnd::m2fld_KeyDown);
    CreateControl<TextField>("sd2fld", ControlWndDesigns::sd2fld());
    sd2fld().KeyDown.Bind(kKeyDownSignature, this, &ControlWnd::sd2fld_KeyDown);
    CreateControl<TextField>("n2fld", ControlWndDesigns::n2fld());
    CreateControl<Label>("StaticText3", ControlWndDesigns::StaticText3());
    CreateControl<Label>("StaticText4", ControlWndDesigns::StaticText4());
    CreateControl<Separator>("Sep2", ControlWndDesigns::Sep2());
    CreateControl<Label>("rtext", ControlWndDesigns::rtext());
    CreateControl<GroupBox>("GroupBox1", ControlWndDesigns::GroupBox1());
    CreateControl<TextField>("m1fld", ControlWndDesigns::m1fld());
    m1fld().KeyDown.Bind(kKeyDownSignature, this, &ControlWnd::m1fld_KeyDown);
    CreateControl<TextField>("sd1fld", ControlWndDesigns::sd1fld());
    sd1fld().KeyDown.Bind(kKeyDownSignature, this, &ControlWnd::sd1fld_KeyDown);
    CreateControl<TextField>("n1fld", ControlWndDesigns::n1fld());
    CreateControl<Label>("StaticText1", ControlWndDesigns::StaticText1());
    CreateControl<Label>("StaticText2", ControlWndDesigns::StaticText2());
    CreateControl<Label>("StaticText7", ControlWndDesigns::StaticText7());
    CreateControl<Separator>("Sep1", ControlWndDesigns::Sep1());
    // The backdrop is no design property: it goes on before the design.
    NewControl<Canvas>("HarnetTitle");
    HarnetTitle().Backdrop(tlarge());
    SetProperties(HarnetTitle(), ControlWndDesigns::HarnetTitle());
    HarnetTitle().MouseExit.Bind(kCanvasSignature, this, &ControlWnd::HarnetTitle_MouseExit);
    HarnetTitle().MouseEnter.Bind(kCanvasSignature, this, &ControlWnd::HarnetTitle_MouseEnter);
    CreateControl<PushButton>("CalcBtn", ControlWndDesigns::CalcBtn());
    CalcBtn().Action.Bind(kPushButtonSignature, this, &ControlWnd::CalcBtn_Action);
    CreateControl<PushButton>("ClearBtn", ControlWndDesigns::ClearBtn());
    ClearBtn().Action.Bind(kPushButtonSignature, this, &ControlWnd::ClearBtn_Action);
    CreateControl<Label>("copyright", ControlWndDesigns::copyright());
    CreateControl<TextField>("tfld", ControlWndDesigns::tfld());
    CreateControl<TextField>("pfld", ControlWndDesigns::pfld());
    CreateControl<Label>("dtail", ControlWndDesigns::dtail());
    CreateControl<RadioButton>("IBtn", ControlWndDesigns::IBtn());
    IBtn().Action.Bind(kRadioButtonSignature, this, &ControlWnd::IBtn_Action);
    CreateControl<RadioButton>("RBtn", ControlWndDesigns::RBtn());
    RBtn().Action.Bind(kRadioButtonSignature, this, &ControlWnd::RBtn_Action);
    CreateControl<GroupBox>("typeBox", ControlWndDesigns::typeBox());
    typeBox().MouseDown.Bind(kGroupBoxMouseDownSignature, this, &ControlWnd::typeBox_MouseDown);
    CreateControl<Label>("ttext", ControlWndDesigns::ttext());
    CreateControl<TextField>("dfFld", ControlWndDesigns::dfFld());
}

// The last three controls, the last of them the "?" button that opens Qwindow.
void ControlWnd::CreateControls1() {
    CreateControl<Label>("dfText", ControlWndDesigns::dfText());
    CreateControl<Label>("StaticText5", ControlWndDesigns::StaticText5());
    CreateControl<PushButton>("PushButton1", ControlWndDesigns::PushButton1());
    PushButton1().MouseDown.Bind(kPushButtonMouseDownSignature, this, &ControlWnd::PushButton1_MouseDown);
}

// Each accessor finds its control by the name given in CreateControls and casts it to the stated
// type, so the name here must match the one used at creation.
Label& ControlWnd::n2text() { return ControlAs<Label>("n2text"); }
TextField& ControlWnd::rfld() { return ControlAs<TextField>("rfld"); }
GroupBox& ControlWnd::GroupBox2() { return ControlAs<GroupBox>("GroupBox2"); }
TextField& ControlWnd::m2fld() { return ControlAs<TextField>("m2fld"); }
TextField& ControlWnd::sd2fld() { return ControlAs<TextField>("sd2fld"); }
TextField& ControlWnd::n2fld() { return ControlAs<TextField>("n2fld"); }
Label& ControlWnd::StaticText3() { return ControlAs<Label>("StaticText3"); }
Label& ControlWnd::StaticText4() { return ControlAs<Label>("StaticText4"); }
Separator& ControlWnd::Sep2() { return ControlAs<Separator>("Sep2"); }
Label& ControlWnd::rtext() { return ControlAs<Label>("rtext"); }
GroupBox& ControlWnd::GroupBox1() { return ControlAs<GroupBox>("GroupBox1"); }
TextField& ControlWnd::m1fld() { return ControlAs<TextField>("m1fld"); }
TextField& ControlWnd::sd1fld() { return ControlAs<TextField>("sd1fld"); }
TextField& ControlWnd::n1fld() { return ControlAs<TextField>("n1fld"); }
Label& ControlWnd::StaticText1() { return ControlAs<Label>("StaticText1"); }
Label& ControlWnd::StaticText2() { return ControlAs<Label>("StaticText2"); }
Label& ControlWnd::StaticText7() { return ControlAs<Label>("StaticText7"); }
Separator& ControlWnd::Sep1() { return ControlAs<Separator>("Sep1"); }
Canvas& ControlWnd::HarnetTitle() { return ControlAs<Canvas>("HarnetTitle"); }
PushButton& ControlWnd::CalcBtn() { return ControlAs<PushButton>("CalcBtn"); }
PushButton& ControlWnd::ClearBtn() { return ControlAs<PushButton>("ClearBtn"); }
Label& ControlWnd::copyright() { return ControlAs<Label>("copyright"); }
TextField& ControlWnd::tfld() { return ControlAs<TextField>("tfld"); }
TextField& ControlWnd::pfld() { return ControlAs<TextField>("pfld"); }
Label& ControlWnd::dtail() { return ControlAs<Label>("dtail"); }
RadioButton& ControlWnd::IBtn() { return ControlAs<RadioButton>("IBtn"); }
RadioButton& ControlWnd::RBtn() { return ControlAs<RadioButton>("RBtn"); }
GroupBox& ControlWnd::typeBox() { return ControlAs<GroupBox>("typeBox"); }
Label& ControlWnd::ttext() { return ControlAs<Label>("ttext"); }
TextField& ControlWnd::dfFld() { return ControlAs<TextField>("dfFld"); }
Label& ControlWnd::dfText() { return ControlAs<Label>("dfText"); }
Label& ControlWnd::StaticText5() { return ControlAs<Label>("StaticText5"); }
PushButton& ControlWnd::PushButton1() { return ControlAs<PushButton>("PushButton1"); }

// Only the two mean fields and the two deviation fields filter keys. The N fields and the r field
// take any key, and Calculate's full-number check is what refuses bad text in them.
bool ControlWnd::m2fld_KeyDown(TextField&, const std::string& key) { return RefuseNonNumericKey(key); }
bool ControlWnd::sd2fld_KeyDown(TextField&, const std::string& key) { return RefuseNonNumericKey(key); }
bool ControlWnd::m1fld_KeyDown(TextField&, const std::string& key) { return RefuseNonNumericKey(key); }
bool ControlWnd::sd1fld_KeyDown(TextField&, const std::string& key) { return RefuseNonNumericKey(key); }

void ControlWnd::HarnetTitle_MouseExit(Canvas&) {
    copyright().Visible(false);
}

void ControlWnd::HarnetTitle_MouseEnter(Canvas&) {
    copyright().Visible(true);
}

// All seven fields are read whether shown or not. Calculate uses only those that the test chosen
// in Globals::btn needs, ignoring n2 for related means and r for independent means.
void ControlWnd::CalcBtn_Action(PushButton&) {
    const auto outcome = Calculate({m1fld().Text(), m2fld().Text(), sd1fld().Text(), sd2fld().Text(), n1fld().Text(),
                                    n2fld().Text(), rfld().Text()});
    // On an error the message is shown and the named field focused. The result fields are left as
    // they were, so a previous result stays on view.
    if (const auto* error = std::get_if<EntryError>(&outcome)) {
        MessageDialog::Show(error->message);
        // Every EntryField value has a case; None leaves the focus where it is.
        switch (error->focus) {
            case EntryField::None: break;
            case EntryField::m1fld: m1fld().SetFocus(); break;
            case EntryField::m2fld: m2fld().SetFocus(); break;
            case EntryField::sd1fld: sd1fld().SetFocus(); break;
            case EntryField::sd2fld: sd2fld().SetFocus(); break;
            case EntryField::n1fld: n1fld().SetFocus(); break;
            case EntryField::n2fld: n2fld().SetFocus(); break;
            case EntryField::rfld: rfld().SetFocus(); break;
        }
        return;
    }
    const auto& result = std::get<CalculationResult>(outcome);
    // Each result control is enabled and shown before its text is set, undoing what
    // ClearBtn_Action does. The dtail label is only made visible.
    pfld().Enabled(true);
    pfld().Visible(true);
    pfld().Text(result.pText);
    dtail().Visible(true);
    tfld().Enabled(true);
    tfld().Visible(true);
    tfld().Text(result.tText);
    ttext().Enabled(true);
    ttext().Visible(true);
    dfFld().Enabled(true);
    dfFld().Visible(true);
    dfFld().Text(result.dfText);
    dfText().Enabled(true);
    dfText().Visible(true);
}

// Clear hides and disables the result controls and the r field, and unselects both radio buttons.
void ControlWnd::ClearBtn_Action(PushButton&) {
    rfld().Visible(false);
    rfld().Enabled(false);
    tfld().Enabled(false);
    tfld().Visible(false);
    pfld().Enabled(false);
    pfld().Visible(false);
    dtail().Visible(false);
    rtext().Visible(false);
    ttext().Visible(false);
    RBtn().Value(false);
    IBtn().Value(false);
    // With neither test shown as chosen, "Calculate" must not run the last
    // test's checks on the emptied, hidden fields.
    Globals::btn = 0;
    dfFld().Visible(false);
    dfFld().Enabled(false);
    dfText().Visible(false);
    dfText().Enabled(false);
    // dfFld is emptied here because it is not among the seven entry fields below. tfld and pfld
    // keep their text while hidden, and the next successful Calculate overwrites it.
    dfFld().Text("");
    // The r field is emptied along with the entries of both samples.
    for (TextField* field : {&m1fld(), &m2fld(), &sd1fld(), &sd2fld(), &n1fld(), &n2fld(), &rfld()}) field->Text("");
    // n2fld is not among the sample controls and stays shown, though its text is now empty; the
    // next IBtn_Action or RBtn_Action sets it again.
    for (RectControl* control : SampleControls()) control->Visible(false);
    n2text().Visible(false);
    Sep1().Visible(false);
    Sep2().Visible(false);
    // Focus goes to the test choice, the next step after a clear.
    typeBox().SetFocus();
}

// rfld is only hidden here, not disabled, and keeps its text; independent means never read it.
// n2fld and rfld share the same position, so only one of them is shown at a time.
void ControlWnd::IBtn_Action(RadioButton&) {
    Globals::btn = 1;
    rfld().Visible(false);
    rtext().Visible(false);
    n2fld().Visible(true);
    n2text().Visible(true);
    for (RectControl* control : SampleControls()) control->Visible(true);
    Sep1().Visible(false);
    Sep2().Visible(false);
    m1fld().SetFocus();
}

void ControlWnd::RBtn_Action(RadioButton&) {
    Globals::btn = 2;
    // rfld is enabled again because ClearBtn_Action disabled it.
    rfld().Enabled(true);
    rfld().Visible(true);
    rtext().Visible(true);
    n2fld().Visible(false);
    n2text().Visible(false);
    for (RectControl* control : SampleControls()) control->Visible(true);
    Sep1().Visible(true);
    Sep2().Visible(true);
    m1fld().SetFocus();
}

// Does nothing and returns false.
bool ControlWnd::typeBox_MouseDown(GroupBox&, std::int64_t, std::int64_t) {
    return false;
}

// Opens the Qwindow window and returns false.
bool ControlWnd::PushButton1_MouseDown(PushButton&, std::int64_t, std::int64_t) {
    Qwindow().Show();
    return false;
}

// Two group boxes first, then for each sample its mean, deviation and N fields, each followed by
// its label. n2fld and n2text are left out because only the independent test shows them. The array
// size must match this count.
std::array<RectControl*, 12> ControlWnd::SampleControls() {
    return {&GroupBox1(), &GroupBox2(), &m1fld(), &StaticText1(), &sd1fld(), &StaticText2(),
            &n1fld(),     &StaticText7(), &m2fld(), &StaticText3(), &sd2fld(), &StaticText4()};
}

// Three separate failures each throw: no menu bar, no item of that name, or an item of another
// class. className serves only the exception's text.
template <class Item>
std::shared_ptr<Item> ControlWnd::MenuItemAs(std::string_view name, std::string_view className) const {
    const auto bar = MenuBar();
    if (!bar) throw NilObjectException("menu bar of " + DesignName());
    const auto entry = bar->Lookup(name);
    if (!entry) throw NilObjectException("menu item '" + std::string(name) + "' of " + DesignName());
    auto item = std::dynamic_pointer_cast<Item>(entry);
    if (!item) throw IllegalCastException(std::string(name), std::string(className));
    return item;
}

// Each accessor repeats its item's name and the expected class name as text, for the lookup and
// for the message.
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu4() { return MenuItemAs<MenuItem>("UntitledMenu4", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::WindowMenu() { return MenuItemAs<MenuItem>("WindowMenu", "MenuItem"); }
std::shared_ptr<AppleMenuItem> ControlWnd::UntitledMenu5() {
    return MenuItemAs<AppleMenuItem>("UntitledMenu5", "AppleMenuItem");
}
std::shared_ptr<AppleMenuItem> ControlWnd::AboutHarnet() {
    return MenuItemAs<AppleMenuItem>("AboutHarnet", "AppleMenuItem");
}
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu6() { return MenuItemAs<MenuItem>("UntitledMenu6", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::AboutMenuItem() { return MenuItemAs<MenuItem>("AboutMenuItem", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::ControlMenuItem() { return MenuItemAs<MenuItem>("ControlMenuItem", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu0() { return MenuItemAs<MenuItem>("UntitledMenu0", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu7() { return MenuItemAs<MenuItem>("UntitledMenu7", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::EditClear() { return MenuItemAs<MenuItem>("EditClear", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::EditPaste() { return MenuItemAs<MenuItem>("EditPaste", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::EditCopy() { return MenuItemAs<MenuItem>("EditCopy", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::EditCut() { return MenuItemAs<MenuItem>("EditCut", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu1() { return MenuItemAs<MenuItem>("UntitledMenu1", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::EditUndo() { return MenuItemAs<MenuItem>("EditUndo", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu2() { return MenuItemAs<MenuItem>("UntitledMenu2", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu8() { return MenuItemAs<MenuItem>("UntitledMenu8", "MenuItem"); }
std::shared_ptr<QuitMenuItem> ControlWnd::FileQuit() { return MenuItemAs<QuitMenuItem>("FileQuit", "QuitMenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::FilePrint() { return MenuItemAs<MenuItem>("FilePrint", "MenuItem"); }
std::shared_ptr<MenuItem> ControlWnd::UntitledMenu3() { return MenuItemAs<MenuItem>("UntitledMenu3", "MenuItem"); }

// The target must be a ControlWnd, or IllegalCastException is thrown. The handlers capture it as a
// raw pointer, so they are valid only while that window lives.
void ControlWnd::AddMenuHandlers(Window& target) {
    auto* window = dynamic_cast<class ControlWnd*>(&target);
    if (window == nullptr) throw IllegalCastException(target.DesignName(), "ControlWnd");
    // Both About items lead to the same action.
    AddMenuHandler("AboutMenuItem", [window] { return window->AboutMenuItem_Action(); });
    AddMenuHandler("AboutHarnet", [window] { return window->AboutHarnet_Action(); });
}

// Closing the main window quits the application with code 0.
void ControlWnd::Event_Close() {
    Quit(0);
}

// Desktops re-activate this window whenever a message box closes, so the
// chosen test follows the radio buttons rather than starting over at none.
void ControlWnd::Event_Activate() {
    // The About box is hidden whenever this window becomes active.
    AboutWnd().Hide();
    // For example, with IBtn selected btn becomes 1, with RBtn selected it becomes 2, and after
    // Clear, with neither selected, it becomes 0.
    Globals::btn = IBtn().Value() ? 1 : RBtn().Value() ? 2 : 0;
}

// The item for this window is always off here, while both About items are on.
void ControlWnd::Event_EnableMenuItems() {
    ControlMenuItem()->Enabled(false);
    AboutMenuItem()->Enabled(true);
    AboutHarnet()->Enabled(true);
}

// Shows the About box and returns false.
bool ControlWnd::AboutMenuItem_Action() {
    AboutWnd().Show();
    return false;
}

// The application menu's About item runs the same action as the other About item.
bool ControlWnd::AboutHarnet_Action() {
    return AboutMenuItem_Action();
}
