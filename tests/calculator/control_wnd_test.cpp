// The main window through its widgets, as a user meets it: what shows when it
// opens, "Calculate" with its results and its messages, the key filter, the
// test selection, "Clear", the byline, activation, the menus and closing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "about_wnd.h"
#include "alert.h"
#include "control_wnd.h"
#include "control_wnd_fixture.h"
#include "globals.h"
#include "implicit_window.h"
#include "menu.h"
#include "message_dialog.h"
#include "pictures.h"
#include "qwindow.h"
#include "runtime.h"
#include "text_routes.h"
#include "timer.h"

namespace {

const std::vector<std::string> kOpeningLook = {"HarnetTitle", "CalcBtn",  "ClearBtn",   "IBtn",
                                               "RBtn",        "typeBox", "StaticText5", "PushButton1"};
// The three result fields and their three captions. A successful "Calculate" shows all six, and a
// failed check before any result leaves all six hidden.
const std::vector<std::string> kResults = {"dtail", "ttext", "dfText", "tfld", "pfld", "dfFld"};
// Both sample boxes with their mean and deviation fields and labels. These show for either test
// choice.
const std::vector<std::string> kBothSamples = {"GroupBox1", "GroupBox2",   "m1fld",  "StaticText1",
                                               "sd1fld",    "StaticText2", "n1fld",  "StaticText7",
                                               "m2fld",     "StaticText3", "sd2fld", "StaticText4"};
// Shown only for independent means: the second sample's size field and its caption.
const std::vector<std::string> kIndependentOnly = {"n2fld", "n2text"};
// Shown only for related means: the correlation field, its caption and both separators.
const std::vector<std::string> kRelatedOnly = {"rfld", "rtext", "Sep1", "Sep2"};

// The names of the given groups, sorted, to compare with what is seen.
std::vector<std::string> Looks(std::initializer_list<std::vector<std::string>> groups) {
    // Merges the groups and sorts them so the result can be compared with SeenControls, which also
    // sorts. For example, Looks({kOpeningLook}) gives those eight names in alphabetical order.
    std::vector<std::string> names;
    for (const auto& group : groups) names.insert(names.end(), group.begin(), group.end());
    std::sort(names.begin(), names.end());
    return names;
}

// Covers the main window's frame: its title, the 500 by 400 white content area, the title-bar
// buttons, the fixed size, the shared menu bar and the picture behind the title canvas.
TEST_F(ControlWndTest, IsAFixedWhiteWindowWithTheProgramsMenuBarAndTheTitlePicture) {
    EXPECT_EQ(W().Frame().windowTitle(), "Vornel");
    EXPECT_EQ(W().Content().size(), QSize(500, 400));
    EXPECT_EQ(W().Content().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(W().Frame().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(W().Frame().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(W().Frame().windowFlags() & Qt::WindowCloseButtonHint);
    // When the frame's minimum and maximum sizes are equal, the user cannot drag it to another
    // size.
    EXPECT_EQ(W().Frame().minimumSize(), W().Frame().maximumSize()) << "not resizable";
    EXPECT_EQ(W().MenuBar(), Menu());
    // Checks that the picture exists before comparing with it, so the comparison below cannot pass
    // with both sides null.
    ASSERT_NE(tlarge(), nullptr);
    EXPECT_EQ(W().HarnetTitle().Backdrop(), tlarge());
}

// The only lock patterns the design uses. LocksOf maps any other mix of the four locks to no
// value, so that expectation then fails.
enum class Locks { None, All, LeftAndTop };

struct Look {
    std::optional<std::uint32_t> textColor;  // &cRRGGBB; none where the class has no text colour
    int fontPixels;                          // 0: the toolkit's own size; -1: no text
    bool bold;
};

// Shared looks: red 12-pixel labels, black 12-pixel field text, captions whose class has no text
// colour, and controls that show no text.
constexpr Look kLabelLook{0xCC0000, 12, false};
constexpr Look kFieldLook{0x000000, 12, false};
constexpr Look kCaptionLook{std::nullopt, 12, false};
constexpr Look kNoText{std::nullopt, -1, false};

// Named flags that keep the design table readable column by column.
constexpr bool kShown = true, kHidden = false, kEnabled = true, kDisabled = false, kStop = true, kNoStop = false;
constexpr bool kReadOnly = true;

// One row of the designed state of a control. Rows are matched to AllControls by position, not by
// name.
struct DesignedControl {
    const char* name;
    const char* className;
    QRect rect;        // in the window's content area
    const char* text;  // value or caption; nullptr where the class shows none
    bool visible, enabled;
    std::int64_t tabIndex;
    bool tabStop;
    const char* parent;  // "" for the window
    Locks locks;
    Look look;
    // Left false by default. Only the three result fields set it.
    bool readOnly = false;
};

// The main window's 33 controls in creation order, as their designs set them up.
const DesignedControl kDesignedControls[] = {
    {"n2text", "Label", {214, 308, 80, 18}, "N", kHidden, kEnabled, 0, kNoStop, "", Locks::All, kLabelLook},
    {"rfld", "TextField", {213, 287, 80, 22}, "", kHidden, kEnabled, 8, kStop, "", Locks::All, kFieldLook},
    {"GroupBox2", "GroupBox", {188, 167, 140, 165}, "Sample 2", kHidden, kEnabled, 2, kStop, "", Locks::All, kCaptionLook},
    {"m2fld", "TextField", {213, 192, 80, 22}, "", kHidden, kEnabled, 3, kStop, "GroupBox2", Locks::All, kFieldLook},
    {"sd2fld", "TextField", {213, 237, 80, 22}, "", kHidden, kEnabled, 4, kStop, "GroupBox2", Locks::All, kFieldLook},
    {"n2fld", "TextField", {213, 287, 80, 22}, "", kHidden, kEnabled, 5, kStop, "GroupBox2", Locks::All, kFieldLook},
    {"StaticText3", "Label", {213, 214, 80, 18}, "Mean", kHidden, kEnabled, 4, kNoStop, "GroupBox2", Locks::All, kLabelLook},
    {"StaticText4", "Label", {199, 259, 110, 18}, "Standard Deviation", kHidden, kEnabled, 5, kNoStop, "GroupBox2",
     Locks::All, kLabelLook},
    {"Sep2", "Separator", {188, 277, 140, 5}, nullptr, kHidden, kEnabled, 6, kStop, "GroupBox2", Locks::None, kNoText},
    {"rtext", "Label", {214, 307, 80, 18}, "r", kHidden, kEnabled, 7, kNoStop, "GroupBox2", Locks::All, kLabelLook},
    {"GroupBox1", "GroupBox", {27, 167, 140, 165}, "Sample 1", kHidden, kEnabled, 3, kStop, "", Locks::None, kCaptionLook},
    {"m1fld", "TextField", {52, 192, 80, 22}, "", kHidden, kEnabled, 0, kStop, "GroupBox1", Locks::All, kFieldLook},
    {"sd1fld", "TextField", {52, 237, 80, 22}, "", kHidden, kEnabled, 1, kStop, "GroupBox1", Locks::All, kFieldLook},
    {"n1fld", "TextField", {52, 287, 80, 22}, "", kHidden, kEnabled, 2, kStop, "GroupBox1", Locks::All, kFieldLook},
    {"StaticText1", "Label", {52, 214, 80, 18}, "Mean", kHidden, kEnabled, 3, kNoStop, "GroupBox1", Locks::All, kLabelLook},
    {"StaticText2", "Label", {38, 259, 110, 18}, "Standard Deviation", kHidden, kEnabled, 4, kNoStop, "GroupBox1",
     Locks::All, kLabelLook},
    {"StaticText7", "Label", {46, 308, 95, 18}, "N", kHidden, kEnabled, 5, kNoStop, "GroupBox1", Locks::All, kLabelLook},
    {"Sep1", "Separator", {27, 277, 140, 5}, nullptr, kHidden, kEnabled, 6, kStop, "GroupBox1", Locks::None, kNoText},
    {"HarnetTitle", "Canvas", {6, 2, 488, 73}, nullptr, kShown, kEnabled, 4, kNoStop, "", Locks::All, kNoText},
    {"CalcBtn", "PushButton", {21, 360, 80, 30}, "Calculate", kShown, kEnabled, 5, kNoStop, "", Locks::All, kCaptionLook},
    {"ClearBtn", "PushButton", {401, 360, 80, 30}, "Clear", kShown, kEnabled, 6, kNoStop, "", Locks::All, kCaptionLook},
    {"copyright", "Label", {6, 72, 488, 16}, "Vornel 4.0, copyright 2026 the Vornel developers", kHidden, kEnabled, 7,
     kNoStop, "", Locks::All, {0x808080, 10, false}},
    {"tfld", "TextField", {369, 237, 80, 22}, "", kHidden, kDisabled, 8, kNoStop, "", Locks::All, kFieldLook, kReadOnly},
    {"pfld", "TextField", {369, 287, 80, 22}, "", kHidden, kDisabled, 9, kNoStop, "", Locks::All, kFieldLook, kReadOnly},
    {"dtail", "Label", {370, 309, 80, 20}, "two-tailed", kHidden, kDisabled, 10, kStop, "", Locks::All,
     {0x777777, 12, false}},
    {"IBtn", "RadioButton", {23, 130, 150, 18}, "Independent Means", kShown, kEnabled, 12, kStop, "", Locks::None,
     kCaptionLook},
    {"RBtn", "RadioButton", {190, 130, 115, 18}, "Related Means", kShown, kEnabled, 13, kStop, "", Locks::None,
     kCaptionLook},
    {"typeBox", "GroupBox", {19, 123, 300, 32}, "", kShown, kEnabled, 14, kStop, "", Locks::All, {std::nullopt, 12, true}},
    {"ttext", "Label", {369, 258, 80, 18}, "t", kHidden, kDisabled, 15, kNoStop, "", Locks::All, {0x999999, 12, true}},
    {"dfFld", "TextField", {369, 192, 80, 22}, "", kHidden, kDisabled, 16, kNoStop, "", Locks::All, kFieldLook, kReadOnly},
    {"dfText", "Label", {369, 214, 80, 18}, "df", kHidden, kDisabled, 17, kNoStop, "", Locks::All, {0x999999, 12, true}},
    {"StaticText5", "Label", {283, 338, 12, 20}, "Untitled", kShown, kEnabled, 18, kStop, "", Locks::All,
     {0xFFFFFF, 0, true}},
    {"PushButton1", "PushButton", {226, 360, 50, 30}, "?", kShown, kEnabled, 19, kStop, "", Locks::LeftAndTop,
     {std::nullopt, 14, true}},
};

// What a control's widget shows as its text, if its class shows one.
std::optional<std::string> ShownText(const QWidget& widget) {
    // Tries the widget kinds in this order: labels, line edits, any button (push or radio), then
    // group box titles. Canvases and separators fall through and give no value, which matches the
    // rows whose text is nullptr.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text().toStdString();
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return box->title().toStdString();
    return std::nullopt;
}

// The text colour of the enabled control as "#ffrrggbb", or none.
std::optional<std::string> ShownTextColor(const QWidget& widget) {
    // Reads the Active colour group, so a disabled control such as "ttext" is compared by its
    // enabled colour. Labels use the WindowText role and line edits use the Text role.
    const QPalette& palette = widget.palette();
    if (qobject_cast<const QLabel*>(&widget) != nullptr)
        return palette.color(QPalette::Active, QPalette::WindowText).name(QColor::HexArgb).toStdString();
    if (qobject_cast<const QLineEdit*>(&widget) != nullptr)
        return palette.color(QPalette::Active, QPalette::Text).name(QColor::HexArgb).toStdString();
    return std::nullopt;
}

// Adds a full alpha byte so the value compares with QColor's HexArgb name. For example, 0xCC0000
// becomes "#ffcc0000".
std::string OpaqueColor(std::uint32_t rgb) {
    return QColor(QRgb(0xFF000000u | rgb)).name(QColor::HexArgb).toStdString();
}

// A property the control does not keep counts as false. std::get throws std::bad_variant_access if
// the kept value is not a bool.
bool Kept(const Control& control, const char* property) {
    const PropertyValue* value = control.KeptProperty(property);
    return value != nullptr && std::get<bool>(*value);
}

// Reads the four lock properties and classifies them. All four set gives All, only left and top
// gives LeftAndTop, and none gives None.
std::optional<Locks> LocksOf(const Control& control) {
    const bool left = Kept(control, "LockLeft"), top = Kept(control, "LockTop");
    const bool right = Kept(control, "LockRight"), bottom = Kept(control, "LockBottom");
    if (left && top && right && bottom) return Locks::All;
    if (left && top && !right && !bottom) return Locks::LeftAndTop;
    if (!left && !top && !right && !bottom) return Locks::None;
    return std::nullopt;
}

// Compares every control with its row in kDesignedControls. Then it walks the toolkit's focus
// chain to check the keyboard order.
TEST_F(ControlWndTest, EveryControlStartsAsDesignedAndTabFollowsTheTabIndexesBoxByBox) {
    const std::vector<RectControl*> controls = AllControls();
    // Rows are matched by index, so the table and AllControls must list the same controls in the
    // same order.
    ASSERT_EQ(controls.size(), std::size(kDesignedControls));
    // The content widget maps to "", so a control placed directly in the window compares against
    // the empty parent column.
    std::map<const QWidget*, std::string> names = {{&W().Content(), ""}};
    for (RectControl* control : controls) names[&control->Widget()] = control->Name();

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DesignedControl& row = kDesignedControls[i];
        RectControl& control = *controls[i];
        const QWidget& widget = control.Widget();
        SCOPED_TRACE(row.name);
        EXPECT_EQ(control.Name(), row.name) << "the accessor of that name";
        EXPECT_EQ(control.ClassName(), row.className);
        // Maps the widget's origin into the content area. A field inside a group box is therefore
        // checked in window coordinates, for example m1fld at (52, 192) although its parent is
        // GroupBox1.
        EXPECT_EQ(QRect(widget.mapTo(&W().Content(), QPoint(0, 0)), widget.size()), row.rect);
        EXPECT_EQ(ShownText(widget), row.text != nullptr ? std::optional<std::string>(row.text) : std::nullopt);
        EXPECT_EQ(control.Visible(), row.visible);
        EXPECT_EQ(widget.isVisible(), row.visible);
        EXPECT_EQ(widget.isEnabled(), row.enabled);
        EXPECT_EQ(control.TabIndex(), row.tabIndex);
        EXPECT_EQ(control.TabStop(), row.tabStop);
        EXPECT_EQ(names[widget.parentWidget()], row.parent);
        EXPECT_EQ(LocksOf(control), row.locks);
        EXPECT_EQ(ShownTextColor(widget),
                  row.look.textColor ? std::optional<std::string>(OpaqueColor(*row.look.textColor)) : std::nullopt);
        // A fontPixels of -1 skips the font checks. A value of 0 expects the application font's
        // own size.
        if (row.look.fontPixels >= 0) {
            const QFont own = QApplication::font();
            EXPECT_EQ(widget.font().pixelSize(), row.look.fontPixels > 0 ? row.look.fontPixels : own.pixelSize());
            // When a font size is set in pixels, QFont reports -1 as its point size, so a fixed
            // pixel size expects -1 here.
            EXPECT_EQ(widget.font().pointSizeF(), row.look.fontPixels > 0 ? -1 : own.pointSizeF());
            EXPECT_EQ(widget.font().bold(), row.look.bold);
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
            EXPECT_EQ(edit->isReadOnly(), row.readOnly);
        }
    }

    // The toolkit's focus chain through the controls that are tab stops and can take the focus.
    std::vector<std::string> keyboardOrder;
    // Starts just after the frame and follows nextInFocusChain until the chain wraps back to the
    // frame. Every widget in the window is visited once, hidden ones included.
    for (const QWidget* widget = W().Frame().nextInFocusChain(); widget != &W().Frame();
         widget = widget->nextInFocusChain()) {
        const auto found = std::find_if(controls.begin(), controls.end(),
                                         [widget](const RectControl* c) { return &c->Widget() == widget; });
        // Keeps only controls that are tab stops and accept focus. Labels and the canvas drop out,
        // and so do CalcBtn and ClearBtn because they are not tab stops.
        if (found != controls.end() && (*found)->TabStop() && widget->focusPolicy() != Qt::NoFocus)
            keyboardOrder.push_back((*found)->Name());
    }
    // The Sample 2 fields come before the Sample 1 fields because GroupBox2 has tab index 2 and
    // GroupBox1 has 3. Then come rfld (8), IBtn (12), RBtn (13) and "?" (19).
    EXPECT_EQ(keyboardOrder, (std::vector<std::string>{"m2fld", "sd2fld", "n2fld", "m1fld", "sd1fld", "n1fld", "rfld",
                                                       "IBtn", "RBtn", "PushButton1"}));
}

// Checks the values that every control of a class shares. Branches by class pick the checks for
// text controls, labels, fields, buttons and the canvas.
TEST_F(ControlWndTest, ControlsOfOneClassShareTheirClassValues) {
    for (RectControl* control : AllControls()) {
        SCOPED_TRACE(control->Name());
        const QWidget& widget = control->Widget();
        const std::string& name = control->Name();
        // Only "?" paints its own background, so the white window shows through every other
        // control.
        EXPECT_EQ(widget.autoFillBackground(), name == "PushButton1") << "every control but \"?\" is transparent";
        EXPECT_EQ(control->Tooltip(), "");
        ASSERT_NE(control->KeptProperty("Index"), nullptr);
        // All controls keep the same Index value.
        EXPECT_EQ(std::get<std::int64_t>(*control->KeptProperty("Index")), -2147483648);
        EXPECT_TRUE(Kept(*control, "AllowAutoDeactivate"));
        if (auto* text = dynamic_cast<TextControl*>(control)) {
            EXPECT_EQ(text->FontName(), "System");
            EXPECT_EQ(widget.font().family(), QApplication::font().family());
            EXPECT_EQ(text->FontUnit(), 0);
            EXPECT_FALSE(widget.font().italic() || widget.font().underline());
        }
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            EXPECT_FALSE(label->wordWrap());
            EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction) << "not selectable";
            // Every label but StaticText5 is centred horizontally. StaticText5 is left-aligned.
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                      name == "StaticText5" ? Qt::AlignLeft : Qt::AlignHCenter);
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
            EXPECT_TRUE(edit->hasFrame());
            EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
            EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
            // 32767 is QLineEdit's default maximum length, so no field sets a limit of its own.
            EXPECT_EQ(edit->maxLength(), 32767) << "no length limit";
            EXPECT_EQ(edit->placeholderText(), "");
            // Only the t and p result fields keep spell checking on.
            EXPECT_EQ(Kept(*control, "AllowSpellChecking"), name == "tfld" || name == "pfld");
        }
        if (auto* button = dynamic_cast<PushButton*>(control)) {
            // Every push button, "?" included, has Default set and Cancel cleared.
            EXPECT_TRUE(button->Default());
            EXPECT_FALSE(button->Cancel());
        }
        if (auto* radio = dynamic_cast<RadioButton*>(control)) {
            EXPECT_FALSE(radio->Value());
        }
        if (auto* canvas = dynamic_cast<Canvas*>(control)) {
            EXPECT_FALSE(canvas->AllowFocus());
            EXPECT_EQ(widget.focusPolicy(), Qt::NoFocus);
        }
    }
}

// The ControlWnd() accessor keeps returning the window that SetUp created. It does not build a
// second one.
TEST_F(ControlWndTest, TheAccessorKeepsOneWindow) {
    EXPECT_EQ(&ControlWnd(), m_window);
}

// One successful calculation. "shown" holds the expected df, t and p texts in the order
// ResultTexts returns them.
struct WorkedExample {
    const char* what;
    Choice test;
    Typed typed;
    std::vector<std::string> shown;  // df, t, p
};

// Lets gtest name a failing parameter by its "what" text instead of dumping the struct's bytes.
void PrintTo(const WorkedExample& example, std::ostream* out) { *out << example.what; }

class WorkedExampleTest : public ControlWndTest, public testing::WithParamInterface<WorkedExample> {};

// Chooses the test, types every entry, then presses "Calculate". It expects no message, the three
// results, and all six result controls visible.
TEST_P(WorkedExampleTest, ShowsDfTAndPWithTheirCaptions) {
    Choose(GetParam().test);
    TypeAll(GetParam().typed);
    Calculate();

    // The streamed front() is evaluated only when the expectation fails, which is when the list is
    // not empty.
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    EXPECT_EQ(ResultTexts(), GetParam().shown);
    for (const std::string& name : kResults) {
        auto* control = dynamic_cast<RectControl*>(W().ControlByName(name));
        EXPECT_TRUE(Seen(*control)) << name;
        // The "two-tailed" caption becomes visible but stays disabled, so only the other five are
        // required to be enabled.
        if (name != "dtail") {
            EXPECT_TRUE(control->Enabled()) << name;
        }
    }
    EXPECT_FALSE(W().dtail().Enabled()) << "the caption is shown, its enabled state stays";

    // Pressing again with unchanged entries must give the same texts, so the calculation keeps no
    // state between presses.
    Calculate();
    EXPECT_EQ(ResultTexts(), GetParam().shown) << "a second press shows the same again";
}

// Worked numbers. In the independent example df 43 is 20 + 25 - 2 and t = -2 / sqrt(292/43 × (1/20
// + 1/25)) ≈ -2.558. In the related example df 19 is 20 - 1 and t = -2 / (sqrt(4 + 9 - 2×0.5×2×3)
// / sqrt 20) ≈ -3.381. The third example gives t = 10 / 0.2 = +50.000, and p shows as ".0001".
INSTANTIATE_TEST_SUITE_P(
    ThreeExamples, WorkedExampleTest,
    testing::Values(
        WorkedExample{"independent", Choice::Independent, {"10", "12", "2", "3", "20", "25", ""}, {"43", "-2.558", ".0141"}},
        WorkedExample{"related", Choice::Related, {"10", "12", "2", "3", "20", "", "0.5"}, {"19", "-3.381", ".0031"}},
        WorkedExample{"p floored for display", Choice::Independent, {"20", "10", "1", "1", "50", "50", ""},
                      {"98", "+50.000", ".0001"}}),
    [](const testing::TestParamInfo<WorkedExample>& info) { return std::to_string(info.index); });

// Return typed in n1fld, a field with no filter, reaches the window and presses "Calculate" like a
// click.
TEST_F(ControlWndTest, ReturnPushesCalculate) {
    Choose(Choice::Independent);
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    QTest::keyClick(&W().n1fld().Widget(), Qt::Key_Return);
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"}));
}

// One failing entry set. "message" is the only text expected in a box, and "focus" names the field
// that should receive the focus.
struct EntryErrorCase {
    Choice test;
    Typed typed;
    const char* message;
    const char* focus;  // nullptr: the focus stays
};

// Names each parameter by its message in gtest output.
void PrintTo(const EntryErrorCase& row, std::ostream* out) { *out << '"' << row.message << '"'; }

class EntryErrorTest : public ControlWndTest, public testing::WithParamInterface<EntryErrorCase> {};

// A failed check shows exactly one message, moves the focus when the row asks, and leaves every
// result control hidden and empty.
TEST_P(EntryErrorTest, ShowsTheMessageMovesTheFocusAndLeavesTheResults) {
    const EntryErrorCase& row = GetParam();
    Choose(row.test);
    TypeAll(row.typed);
    Calculate();

    EXPECT_EQ(m_messages, std::vector<std::string>({row.message}));
    if (row.focus != nullptr) {
        auto* field = dynamic_cast<RectControl*>(W().ControlByName(row.focus));
        EXPECT_TRUE(GetsFocus(*field)) << row.focus;
    } else {
        // With no field to send the focus to, it stays on "Calculate", where the mouse click put
        // it.
        EXPECT_EQ(QApplication::focusWidget(), &W().CalcBtn().Widget()) << "where the click put it";
    }
    for (const std::string& name : kResults)
        EXPECT_FALSE(Seen(*dynamic_cast<RectControl*>(W().ControlByName(name)))) << name;
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"", "", ""}));
}

// Messages shared by several rows below.
constexpr const char* kSampleRange = "N for each sample must range from 2-9999";
constexpr const char* kNegative = "Standard deviation must not be negative";

// Typed fills m1, m2, sd1, sd2, n1, n2 and r in that order, so each row adds one field to the
// previous row and reaches the next check. The size rows show that n1 "1.99" fails the range but
// "2.9" passes, leaving n2 "10000" to fail. In the last related row, r "1" passes the bound and
// the negative sd2 is caught instead.
INSTANTIATE_TEST_SUITE_P(
    InCheckingOrder, EntryErrorTest,
    testing::Values(
        EntryErrorCase{Choice::None, {"10", "12", "2", "3", "20", "25", "0.5"},
                       "Select Independent or Related t-test and then enter appropriate data", nullptr},
        EntryErrorCase{Choice::Independent, {}, "Please enter the mean of the 1st sample", "m1fld"},
        EntryErrorCase{Choice::Independent, {"10"}, "Please enter the mean of the 2nd sample", "m2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12"}, "Please enter the standard deviation of the 1st sample",
                       "sd1fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2"}, "Please enter the standard deviation of the 2nd sample",
                       "sd2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3"}, "Please enter the N of the 1st sample", "n1fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3", "20"}, "Please enter the N of the 2nd sample", "n2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3", "1.99", "10000"}, kSampleRange, "n1fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3", "2.9", "10000"}, kSampleRange, "n2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "-2", "3", "20", "25"}, kNegative, "sd1fld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "3", "20", "25"},
                       "Please enter the correlation between Sample 1 and Sample 2", "rfld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "3", "1", "", "2"}, "N of paired samples must range from 2-9999",
                       "n1fld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "3", "20", "", "1.0001"},
                       "Correlation must range from -1.00 thru +1.00", "rfld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "-3", "20", "", "1"}, kNegative, "sd2fld"}));

// A second press that fails a check must not hide or clear the results of the first press.
TEST_F(ControlWndTest, AFailedCheckLeavesEarlierResultsOnScreen) {
    Choose(Choice::Independent);
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    Calculate();
    ASSERT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"}));

    // Appends to the existing "25", which makes n2 25000, above 9999.
    Type(W().n2fld(), "000");
    Calculate();

    EXPECT_EQ(m_messages, std::vector<std::string>({kSampleRange}));
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"}));
    for (const std::string& name : kResults)
        EXPECT_TRUE(Seen(*dynamic_cast<RectControl*>(W().ControlByName(name)))) << name;
}

// Both deviations are zero, so the standard error is 0. A mean difference of 1 then gives +INF,
// and equal means give 0/0.
TEST_F(ControlWndTest, ZeroDeviationsShowInfiniteAndNotANumberAsFormatted) {
    Choose(Choice::Independent);
    TypeAll({"5", "4", "0", "0", "20", "25", ""});
    Calculate();
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "+INF", ".0001"}));

    // Backspace removes the "4" and typing "5" makes both means 5, which gives the not-a-number
    // case.
    QTest::keyClick(&W().m2fld().Widget(), Qt::Key_Backspace);
    Type(W().m2fld(), "5");
    Calculate();
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "NAN", "NAN"}));
    // The p result kept in Globals is itself NaN, not only its displayed text.
    EXPECT_TRUE(std::isnan(Globals::p));
    EXPECT_TRUE(m_messages.empty());
}

// One key for the mean-field filter. "taken" says whether the field accepts it with no alert.
struct KeyCase {
    const char* what;
    Qt::Key key;
    char character;  // 0: a key without one
    bool taken;
};

// Each field starts holding "5".
const std::vector<KeyCase> kKeys = {
    {"comma (44)", Qt::Key_Comma, ',', false},     {"minus (45)", Qt::Key_Minus, '-', true},
    {"point (46)", Qt::Key_Period, '.', true},     {"solidus (47)", Qt::Key_Slash, '/', true},
    {"zero (48)", Qt::Key_0, '0', true},           {"nine (57)", Qt::Key_9, '9', true},
    {"colon (58)", Qt::Key_Colon, ':', false},     {"backspace (8)", Qt::Key_Backspace, 0, true},
    {"tab (9)", Qt::Key_Tab, 0, true},             {"return (13)", Qt::Key_Return, 0, false},
    {"space (32)", Qt::Key_Space, ' ', false},     {"delete (127)", Qt::Key_Delete, 0, false},
    {"letter a", Qt::Key_A, 'a', false},           {"letter Z", Qt::Key_Z, 'Z', false},
};

// Gives the expected text after the key, starting from "5". A refused key or Tab leaves "5",
// Backspace empties the field, and any other accepted key appends its character. For example,
// minus gives "5-".
std::string TextAfter(const KeyCase& key) {
    if (!key.taken || key.key == Qt::Key_Tab) return "5";
    if (key.key == Qt::Key_Backspace) return "";
    return std::string("5") + key.character;
}

// Sends a key with a character through QTest's char overload so the event carries text. Keys
// without a character are sent by key code.
void Press(QWidget& widget, const KeyCase& key) {
    if (key.character != 0)
        QTest::keyClick(&widget, key.character);
    else
        QTest::keyClick(&widget, key.key);
}

// Runs every key in kKeys on each of the four filtered fields. The text and the alert count are
// reset before every key.
TEST_F(ControlWndTest, MeanAndDeviationFieldsTakeOnlyNumericKeysAndSoundTheAlertForOthers) {
    Choose(Choice::Independent);
    for (TextField* field : {&W().m1fld(), &W().sd1fld(), &W().m2fld(), &W().sd2fld()}) {
        for (const KeyCase& key : kKeys) {
            SCOPED_TRACE(field->Name() + ": " + key.what);
            // Text("5") puts the field back in the same state before each key, as TextAfter
            // expects.
            field->Text("5");
            field->Widget().setFocus();
            m_beeps = 0;
            Press(field->Widget(), key);
            EXPECT_EQ(field->Text(), TextAfter(key));
            EXPECT_EQ(m_beeps, key.taken ? 0 : 1);
        }
    }
    // The filter refuses Return in these fields, so it never presses "Calculate" and no message
    // appears.
    EXPECT_TRUE(m_messages.empty()) << "Return in a filtered field never reaches Calculate";
    W().m1fld().Text("");
    // Each key on its own is allowed, so a malformed number such as "-1.2-/." goes in. Judging the
    // whole entry is left to "Calculate".
    Type(W().m1fld(), "-1.2-/.");
    EXPECT_EQ(W().m1fld().Text(), "-1.2-/.") << "the filter looks at the one key only";
}

// A typed text sent with key code Key_3. "meanFieldTakesIt" is the outcome expected in a filtered
// field.
struct TypedDigits {
    const char* what;
    const char* typed;  // by a key whose code is Key_3, as a layout of another script gives it
    bool meanFieldTakesIt;
};

const TypedDigits kTypedDigits[] = {
    {"a Persian three", "\u06F3", false},
    {"a fullwidth three", "\uFF13", false},
    {"a Devanagari three", "\u0969", false},
    {"a three and a Persian three at once", "3\u06F3", false},
    {"three", "3", true},
    {"a three and a point at once", "3.", true},
};

// The filter judges what the key types, not its key code: digits of another
// script would count as 0 in the calculation.
TEST_F(ControlWndTest, MeanAndDeviationFieldsRefuseDigitsOfOtherScriptsWithTheAlertAndSizeFieldsTakeThem) {
    Choose(Choice::Independent);
    for (TextField* field : {&W().m1fld(), &W().sd1fld(), &W().m2fld(), &W().sd2fld(), &W().n1fld()}) {
        // n1fld has no filter and takes every row, which gives the contrast with the mean and
        // deviation fields.
        const bool filtered = field != &W().n1fld();
        for (const TypedDigits& row : kTypedDigits) {
            SCOPED_TRACE(field->Name() + ": " + row.what);
            field->Text("5");
            field->Widget().setFocus();
            m_beeps = 0;
            QTest::sendKeyEvent(QTest::Click, &field->Widget(), Qt::Key_3, QString::fromUtf8(row.typed), {});
            const bool taken = !filtered || row.meanFieldTakesIt;
            // A refused text leaves "5" and sounds one alert. An accepted text is appended, for
            // example "53.".
            EXPECT_EQ(field->Text(), taken ? std::string("5") + row.typed : "5");
            EXPECT_EQ(m_beeps, taken ? 0 : 1);
        }
    }
}

// Keys with no text, here Home, End and F1, are not refused, so cursor movement works in the
// filtered fields.
TEST_F(ControlWndTest, KeysWithoutAKeyTextPassTheFilterUnaskedSoHomeAndEndStillMoveTheCursor) {
    Choose(Choice::Independent);
    for (TextField* field : {&W().m1fld(), &W().sd1fld(), &W().m2fld(), &W().sd2fld()}) {
        SCOPED_TRACE(field->Name());
        auto& edit = static_cast<QLineEdit&>(field->Widget());
        field->Text("12.5");
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_Home);
        EXPECT_EQ(edit.cursorPosition(), 0);
        QTest::keyClick(&edit, Qt::Key_End);
        // The cursor reaches 4, the length of "12.5".
        EXPECT_EQ(edit.cursorPosition(), 4);
        QTest::keyClick(&edit, Qt::Key_F1);
        EXPECT_EQ(field->Text(), "12.5");
    }
    EXPECT_EQ(m_beeps, 0);
}

// Types letters, a comma, a space and a colon into the size and correlation fields. All of them go
// in and no alert sounds.
TEST_F(ControlWndTest, SizeAndCorrelationFieldsTakeEveryKeySilently) {
    Choose(Choice::Related);
    for (TextField* field : {&W().n1fld(), &W().n2fld(), &W().rfld()}) {
        SCOPED_TRACE(field->Name());
        Type(*field, "ab, :Z9");
        EXPECT_EQ(field->Text(), "ab, :Z9");
    }
    EXPECT_EQ(m_beeps, 0);
}

// A chord sent with its modifiers. "text" is what the platform would attach to the key.
struct AltChord {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // what the platform attaches to the key
    bool command;      // false: the key types its text, which a mean field refuses
};

const AltChord kAltChords[] = {
    {"Alt+E", Qt::Key_E, Qt::AltModifier, "e", true},
    {"Alt+F", Qt::Key_F, Qt::AltModifier, "f", true},
    {"Alt+W", Qt::Key_W, Qt::AltModifier, "w", true},
    {"Alt+1", Qt::Key_1, Qt::AltModifier, "1", true},
    {"Alt+Shift+E", Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "E", true},
    {"AltGr+Q as Windows gives it, Ctrl+Alt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", false},
};

// A key pressed with Alt is a command, as the habit of Alt+E for Edit has it:
// it types nothing, and a mean field's filter never hears it, so no alert.
TEST_F(ControlWndTest, AnAltChordTypesNothingIntoAFieldWhileAltGrStillTypes) {
    Choose(Choice::Related);
    for (TextField* field : {&W().m1fld(), &W().sd1fld(), &W().m2fld(), &W().sd2fld(), &W().n1fld(), &W().rfld()}) {
        // Only the four mean and deviation fields are filtered. n1fld and rfld are not.
        const bool filtered = field != &W().n1fld() && field != &W().rfld();
        auto& edit = static_cast<QLineEdit&>(field->Widget());
        for (const AltChord& chord : kAltChords) {
            SCOPED_TRACE(field->Name() + ": " + chord.what);
            field->Text("20");
            edit.setFocus();
            // Selecting all means any text that does get typed replaces "20". The test can then
            // tell a typed chord ("@" alone, nothing selected) from one that was ignored ("20"
            // still selected).
            edit.selectAll();
            m_beeps = 0;
            // Sends the event to the window handle so it goes through the normal keyboard route,
            // shortcuts included.
            QTest::sendKeyEvent(QTest::Click, W().Frame().windowHandle(), chord.key, QString::fromUtf8(chord.text),
                                chord.modifiers);
            const bool typed = !chord.command && !filtered;
            EXPECT_EQ(field->Text(), typed ? chord.text : "20");
            EXPECT_EQ(edit.selectedText(), typed ? "" : "20");
            // The only alert comes from Ctrl+Alt text in a filtered field. Alt chords never reach
            // the filter.
            EXPECT_EQ(m_beeps, !chord.command && filtered ? 1 : 0);
        }
    }
    EXPECT_TRUE(m_messages.empty());
}

// What a window-level key does: presses "Calculate", is refused with the alert by a filtered
// field, or has no effect.
enum class KeyOutcome { Calculates, RefusedWithTheAlert, DoesNothing };

struct WindowKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const WindowKey kReturn{"Return", Qt::Key_Return, Qt::NoModifier};
const WindowKey kKeypadEnter{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier};
const WindowKey kEscape{"Escape", Qt::Key_Escape, Qt::NoModifier};

struct WindowKeyCase {
    Choice test;
    const char* focus;  // "": no control has the focus
    WindowKey key;
    KeyOutcome outcome;
};

// Names each row by key and focus holder for gtest output.
void PrintTo(const WindowKeyCase& row, std::ostream* out) {
    *out << row.key.name << " with the focus on " << (*row.focus != '\0' ? row.focus : "nothing");
}

class WindowKeyTest : public ControlWndTest, public testing::WithParamInterface<WindowKeyCase> {
protected:
    // All seven entry texts, compared before and after the key to show the key neither typed into
    // nor cleared any field.
    std::vector<std::string> EntryTexts() {
        return {W().m1fld().Text(), W().m2fld().Text(), W().sd1fld().Text(), W().sd2fld().Text(),
                W().n1fld().Text(), W().n2fld().Text(), W().rfld().Text()};
    }
};

// The results of other entries show when the key comes, so a key that pushes
// "Calculate" shows new ones; the key goes to the window, as from a keyboard.
TEST_P(WindowKeyTest, ReturnAndEnterPushCalculateUnlessTheFieldRefusesThemAndEscapePushesNothing) {
    const WindowKeyCase& row = GetParam();
    const bool related = row.test == Choice::Related;
    Choose(row.test);
    // Related leaves n2 empty and independent leaves r empty. Both calculate from m1 "1" first.
    TypeAll({"1", "12", "2", "3", "20", related ? "" : "25", related ? "0.5" : ""});
    Calculate();
    // Turns m1 from "1" into "10". The shown results are now out of date, and only a new
    // "Calculate" would bring them to the worked-example values.
    Type(W().m1fld(), "0");
    const std::vector<std::string> earlier = ResultTexts();
    const std::vector<std::string> calculated =
        related ? std::vector<std::string>{"19", "-3.381", ".0031"} : std::vector<std::string>{"43", "-2.558", ".0141"};
    // Stops the test if the shown results already equal the new ones, because then a key that
    // calculated could not be told from one that did not.
    ASSERT_NE(earlier, calculated);

    QWidget* focus = nullptr;
    if (*row.focus != '\0') {
        focus = &dynamic_cast<RectControl*>(W().ControlByName(row.focus))->Widget();
        focus->setFocus();
        ASSERT_TRUE(focus->hasFocus());
    } else if (QApplication::focusWidget() != nullptr) {
        QApplication::focusWidget()->clearFocus();
    }
    const std::vector<std::string> entries = EntryTexts();
    m_beeps = 0;

    // Sends the key to the frame's window handle, as a keyboard would, not to the focused widget.
    QTest::keyClick(W().Frame().windowHandle(), row.key.key, row.key.modifiers);

    EXPECT_EQ(ResultTexts(), row.outcome == KeyOutcome::Calculates ? calculated : earlier);
    EXPECT_EQ(m_beeps, row.outcome == KeyOutcome::RefusedWithTheAlert ? 1 : 0);
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    EXPECT_EQ(EntryTexts(), entries) << "neither typed nor cleared";
    EXPECT_EQ(QApplication::focusWidget(), focus);
    // No key may open the information window. The name is looked up among implicit windows, and a
    // window that was never made counts as not shown.
    const Window* information = GetImplicitWindow("Qwindow.Qwindow");
    EXPECT_FALSE(information != nullptr && information->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    InEachKindOfPlace, WindowKeyTest,
    testing::Values(
        // A mean or deviation field refuses them all, as it refuses every key but the numeric ones.
        WindowKeyCase{Choice::Independent, "m1fld", kReturn, KeyOutcome::RefusedWithTheAlert},
        WindowKeyCase{Choice::Independent, "m1fld", kKeypadEnter, KeyOutcome::RefusedWithTheAlert},
        WindowKeyCase{Choice::Independent, "m1fld", kEscape, KeyOutcome::RefusedWithTheAlert},
        WindowKeyCase{Choice::Independent, "sd1fld", kReturn, KeyOutcome::RefusedWithTheAlert},
        WindowKeyCase{Choice::Independent, "m2fld", kKeypadEnter, KeyOutcome::RefusedWithTheAlert},
        WindowKeyCase{Choice::Related, "sd2fld", kReturn, KeyOutcome::RefusedWithTheAlert},
        // A size or correlation field passes them on to the window.
        WindowKeyCase{Choice::Independent, "n1fld", kReturn, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "n1fld", kKeypadEnter, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "n1fld", kEscape, KeyOutcome::DoesNothing},
        WindowKeyCase{Choice::Independent, "n2fld", kKeypadEnter, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Related, "rfld", kReturn, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Related, "rfld", kEscape, KeyOutcome::DoesNothing},
        // So does a result field, read-only.
        WindowKeyCase{Choice::Independent, "tfld", kReturn, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "pfld", kKeypadEnter, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "dfFld", kReturn, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "dfFld", kEscape, KeyOutcome::DoesNothing},
        // Elsewhere too they reach "Calculate"; Escape finds no Cancel button to push.
        WindowKeyCase{Choice::Independent, "IBtn", kReturn, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Related, "RBtn", kKeypadEnter, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "IBtn", kEscape, KeyOutcome::DoesNothing},
        WindowKeyCase{Choice::Independent, "CalcBtn", kReturn, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "CalcBtn", kKeypadEnter, KeyOutcome::Calculates},
        // "?" answers only the mouse: keys pushing it open no window and calculate nothing.
        WindowKeyCase{Choice::Independent, "PushButton1", kReturn, KeyOutcome::DoesNothing},
        WindowKeyCase{Choice::Independent, "PushButton1", kKeypadEnter, KeyOutcome::DoesNothing},
        WindowKeyCase{Choice::Independent, "PushButton1", kEscape, KeyOutcome::DoesNothing},
        WindowKeyCase{Choice::Independent, "", kReturn, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "", kKeypadEnter, KeyOutcome::Calculates},
        WindowKeyCase{Choice::Independent, "", kEscape, KeyOutcome::DoesNothing}),
    [](const testing::TestParamInfo<WindowKeyCase>& info) {
        // Builds test names such as "n1fld_Return" or "NoFocus_Escape" from the focus name and the
        // key name.
        const WindowKeyCase& row = info.param;
        return std::string(*row.focus != '\0' ? row.focus : "NoFocus") + "_" + row.key.name;
    });

// One text and what ends up in the field from "7". "pasted" applies to clipboard and drop routes,
// "composed" to the input method.
struct PastedText {
    const char* text;
    const char* pasted;    // what goes in when pasted or dropped; nullptr: refused
    const char* composed;  // what goes in from an input method, which types
};

// Text that is pasted, dropped or composed meets the same filter as typed keys;
// a paste or a drop leaves the blanks, tabs and line ends at its ends behind.
TEST_F(ControlWndTest, MeanAndDeviationFieldsRefuseWholeAndWithTheAlertTextTheirFilterWouldNotType) {
    // Pastes trim blanks, tabs and line ends at both ends, so "\t12 " goes in as "12". An inner
    // line end, as in "1\n2", is refused. Composed text is not trimmed, so "0.6\n" is refused
    // whole.
    const PastedText texts[] = {
        {"abc", nullptr, nullptr},   {"12abc", nullptr, nullptr}, {"1,5", nullptr, nullptr},
        {"12.5", "12.5", "12.5"},    {"-3", "-3", "-3"},          {"0.6\n", "0.6", nullptr},
        {"20\r\n", "20", nullptr}, {"\t12 ", "12", nullptr},    {"1\n2", nullptr, nullptr},
    };
    Choose(Choice::Independent);
    for (TextField* field : {&W().m1fld(), &W().sd1fld(), &W().m2fld(), &W().sd2fld()}) {
        // Each of the five ways text can arrive is tried on every field with every row.
        for (const TextRoute route : {TextRoute::ShiftInsert, TextRoute::ControlV, TextRoute::ContextMenu,
                                      TextRoute::Drop, TextRoute::InputMethod}) {
            for (const PastedText& row : texts) {
                SCOPED_TRACE(field->Name() + ": " + RouteName(route) + " of \"" + row.text + "\"");
                // The input method route uses the composed column and every other route uses the
                // pasted column.
                const char* inserted = route == TextRoute::InputMethod ? row.composed : row.pasted;
                field->Text("7");
                m_beeps = 0;
                // Deliver inserts the text by the chosen route, as a user would.
                Deliver(field->Widget(), route, TextData(row.text));
                EXPECT_EQ(field->Text(), inserted != nullptr ? std::string("7") + inserted : "7");
                EXPECT_EQ(m_beeps, inserted != nullptr ? 0 : 1);
            }
        }
    }
    EXPECT_TRUE(m_messages.empty());
}

// A text pasted into one unfiltered field, the text the field then holds, and the message
// "Calculate" should show.
struct PastedEntry {
    const char* field;
    const char* text;
    const char* fieldAfter;
    const char* message;  // on "Calculate"; nullptr: the results show
};

// A size or correlation field has no filter: "Calculate" judges what it holds.
TEST_F(ControlWndTest, SizeAndCorrelationFieldsTakeAnyPastedTextWithoutItsBlankEndsForCalculateToJudge) {
    constexpr const char* kAskN = "Please enter the N of the 1st sample";
    constexpr const char* kAskR = "Please enter the correlation between Sample 1 and Sample 2";
    // Blank ends are trimmed as in the filtered fields, but no filter refuses anything. "abc" and
    // "1\n2" stay in the field and "Calculate" asks for a value, as it does for an empty field.
    const PastedEntry entries[] = {
        {"n1fld", "20\r\n", "20", nullptr}, {"n1fld", "\t20 ", "20", nullptr}, {"rfld", "0.5\n", "0.5", nullptr},
        {"n1fld", "abc", "abc", kAskN},     {"n1fld", "1\n2", "1\n2", kAskN},  {"rfld", "1\n2", "1\n2", kAskR},
    };
    Choose(Choice::Related);
    // Only the means and deviations are typed here. Each row below sets n1 and r itself.
    TypeAll({"10", "12", "2", "3", "", "", ""});
    for (const TextRoute route : {TextRoute::ShiftInsert, TextRoute::ControlV, TextRoute::ContextMenu,
                                  TextRoute::Drop}) {
        for (const PastedEntry& row : entries) {
            SCOPED_TRACE(std::string(row.field) + ": " + RouteName(route) + " of \"" + row.text + "\"");
            // Resets n1, r and the results before each row so that only the pasted field differs
            // from a valid related entry.
            W().n1fld().Text("20");
            W().rfld().Text("0.5");
            // ControlAs looks the field up by the row's name.
            TextField& field = W().ControlAs<TextField>(row.field);
            field.Text("");
            for (TextField* result : {&W().dfFld(), &W().tfld(), &W().pfld()}) result->Text("");
            m_messages.clear();

            Deliver(field.Widget(), route, TextData(row.text));
            EXPECT_EQ(field.Text(), row.fieldAfter);
            Calculate();

            if (row.message != nullptr) {
                EXPECT_EQ(m_messages, std::vector<std::string>{row.message});
            } else {
                EXPECT_TRUE(m_messages.empty()) << m_messages.front();
                // With the pasted value trimmed, the entries equal the related worked example, so
                // its results appear.
                EXPECT_EQ(ResultTexts(), std::vector<std::string>({"19", "-3.381", ".0031"}));
            }
        }
    }
    EXPECT_EQ(m_beeps, 0);
}

// Checks that choosing a test shows its fields and moves the focus to m1fld. Switching between
// tests keeps every field's text and any shown results.
TEST_F(ControlWndTest, ChoosingATestShowsItsFieldsAndSwitchingKeepsEveryText) {
    Choose(Choice::Independent);
    EXPECT_EQ(Globals::btn, 1);
    // The choice hands the focus to the first mean field, from the radio button the click gave it
    // to.
    EXPECT_TRUE(GetsFocus(W().m1fld()));
    EXPECT_EQ(SeenControls(), Looks({kOpeningLook, kBothSamples, kIndependentOnly}));
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    Calculate();

    Choose(Choice::Related);
    EXPECT_EQ(Globals::btn, 2);
    EXPECT_TRUE(GetsFocus(W().m1fld())) << "from the radio button the click gave it to";
    // Results shown before the switch stay visible next to the related test's fields.
    EXPECT_EQ(SeenControls(), Looks({kOpeningLook, kBothSamples, kRelatedOnly, kResults}));
    EXPECT_TRUE(W().rfld().Enabled());
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"})) << "results stay";
    Type(W().rfld(), "0.5");

    Choose(Choice::Independent);
    EXPECT_EQ(SeenControls(), Looks({kOpeningLook, kBothSamples, kIndependentOnly, kResults}));
    // The independent-only N kept "25" while it was hidden.
    EXPECT_EQ(W().n2fld().Text(), "25");
    Choose(Choice::Related);
    EXPECT_EQ(W().rfld().Text(), "0.5");
    EXPECT_EQ(W().m1fld().Text(), "10");
    Calculate();
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"19", "-3.381", ".0031"}));
}

// Runs both tests, each followed by two presses of "Clear". It expects the opening look, no test
// chosen, and the entry fields and df emptied.
TEST_F(ControlWndTest, ClearRestoresTheOpeningLookForgetsTheTestAndTwiceIsLikeOnce) {
    struct Row {
        Choice test;
        Typed typed;
        const char* t;
        bool n2fldStaysVisible;  // Clear hides its box, not the field itself
    };
    for (const Row& row : {Row{Choice::Independent, {"10", "12", "2", "3", "20", "25", ""}, "-2.558", true},
                           Row{Choice::Related, {"10", "12", "2", "3", "20", "", "0.5"}, "-3.381", false}}) {
        Choose(row.test);
        TypeAll(row.typed);
        Calculate();
        ASSERT_TRUE(Seen(W().tfld()));

        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(std::string(row.t) + ", press " + std::to_string(press));
            QTest::mouseClick(&W().ClearBtn().Widget(), Qt::LeftButton);
            // After "Clear" the focus goes to IBtn, not to a field that is now hidden.
            EXPECT_TRUE(GetsFocus(W().IBtn())) << "the test choice's frame hands it to its first button";
            for (RectControl* control : AllControls()) {
                const bool opening =
                    std::find(kOpeningLook.begin(), kOpeningLook.end(), control->Name()) != kOpeningLook.end();
                EXPECT_EQ(Seen(*control), opening) << control->Name();
                // Visible() is the control's own flag, unlike Seen, which asks the toolkit. After
                // the independent test, n2fld keeps its flag because "Clear" hides its box
                // instead.
                EXPECT_EQ(control->Visible(), opening || (control->Name() == "n2fld" && row.n2fldStaysVisible))
                    << control->Name();
            }
            EXPECT_FALSE(W().IBtn().Value() || W().RBtn().Value());
            EXPECT_EQ(Globals::btn, 0);
            for (TextField* field : {&W().m1fld(), &W().m2fld(), &W().sd1fld(), &W().sd2fld(), &W().n1fld(),
                                     &W().n2fld(), &W().rfld(), &W().dfFld()})
                EXPECT_EQ(field->Text(), "") << field->Name();
            // t keeps its last text, "-2.558" or "-3.381". It is only hidden and disabled.
            EXPECT_EQ(W().tfld().Text(), row.t) << "hidden and disabled, not emptied";
            // "Clear" also disables r and the result fields and caption, so a later choice has to
            // enable them again.
            for (RectControl* control : {static_cast<RectControl*>(&W().rfld()), static_cast<RectControl*>(&W().tfld()),
                                         static_cast<RectControl*>(&W().pfld()), static_cast<RectControl*>(&W().dfFld()),
                                         static_cast<RectControl*>(&W().dfText())})
                EXPECT_FALSE(control->Enabled()) << control->Name();
        }
    }

    // After "Clear", choosing independent means leaves r hidden and disabled, and choosing related
    // means shows and enables it.
    Choose(Choice::Independent);
    EXPECT_FALSE(Seen(W().rfld()) || W().rfld().Enabled()) << "independent means leaves r disabled";
    Choose(Choice::Related);
    EXPECT_TRUE(Seen(W().rfld()) && W().rfld().Enabled());
}

struct ChoiceKey {
    const char* name;
    Qt::Key key;
    Choice chosen;
};

// After "Clear" neither test is selected and the focus rests on the first radio button.
TEST_F(ControlWndTest, AfterClearTheFocusShowsOnTheTestChoiceAndSpaceOrAnArrowChoosesATest) {
    // Space selects the focused IBtn. Each arrow moves to RBtn, Left and Up by going round the end
    // of the two-button group.
    const ChoiceKey keys[] = {
        {"Space", Qt::Key_Space, Choice::Independent}, {"Right", Qt::Key_Right, Choice::Related},
        {"Down", Qt::Key_Down, Choice::Related},       {"Left, round the end", Qt::Key_Left, Choice::Related},
        {"Up, round the end", Qt::Key_Up, Choice::Related},
    };
    for (const ChoiceKey& row : keys) {
        SCOPED_TRACE(row.name);
        Choose(Choice::Related);
        QTest::mouseClick(&W().ClearBtn().Widget(), Qt::LeftButton);
        QWidget& independent = W().IBtn().Widget();
        ASSERT_TRUE(GetsFocus(W().IBtn()));
        // Compares two images of IBtn, one with the focus and one without, to prove the focus is
        // drawn on the button.
        const QImage focused = independent.grab().toImage();
        W().RBtn().Widget().setFocus();
        EXPECT_NE(independent.grab().toImage(), focused) << "the focus is drawn";
        independent.setFocus();

        QTest::keyClick(&independent, row.key);
        // Key selection sets the same state a click does: btn 1 or 2, one radio on, and r shown
        // only for related.
        EXPECT_EQ(Globals::btn, row.chosen == Choice::Independent ? 1 : 2);
        EXPECT_EQ(W().IBtn().Value(), row.chosen == Choice::Independent);
        EXPECT_EQ(W().RBtn().Value(), row.chosen == Choice::Related);
        EXPECT_EQ(Seen(W().rfld()), row.chosen == Choice::Related);
        EXPECT_TRUE(GetsFocus(W().m1fld())) << "as a click on the test would";
    }
    EXPECT_EQ(m_beeps, 0);
}

// After "Clear", "Calculate" asks for a test first, so it never tries to focus m1fld while it is
// hidden.
TEST_F(ControlWndTest, CalculateAfterClearAsksForATestInsteadOfFocusingAHiddenField) {
    Choose(Choice::Independent);
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    QTest::mouseClick(&W().ClearBtn().Widget(), Qt::LeftButton);
    Calculate();
    EXPECT_EQ(m_messages, std::vector<std::string>({"Select Independent or Related t-test and then enter appropriate data"}));
    EXPECT_FALSE(W().m1fld().Widget().hasFocus());
}

// On the opening look, "Clear" leaves the same eight controls visible and shows no message.
TEST_F(ControlWndTest, ClearBeforeAnyTestChangesNothingThatShows) {
    QTest::mouseClick(&W().ClearBtn().Widget(), Qt::LeftButton);
    EXPECT_EQ(SeenControls(), Looks({kOpeningLook}));
    EXPECT_EQ(Globals::btn, 0);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ControlWndTest, TheBylineShowsOnlyWhileThePointerIsOverTheTitle) {
    // (250, 350) in the content area lies below the title, which covers (6, 2) to (494, 75).
    QTest::mouseMove(&W().Content(), QPoint(250, 350));
    ASSERT_FALSE(Seen(W().copyright()));
    // (100, 30) is inside the title canvas. The byline appears after a short wait.
    QTest::mouseMove(&W().HarnetTitle().Widget(), QPoint(100, 30));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Seen(W().copyright()); }, 2000));
    QTest::mouseMove(&W().Content(), QPoint(250, 350));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Seen(W().copyright()); }, 2000));
}

// A click on an empty part of the test-choice frame changes nothing. A press on "?" opens the
// information window.
TEST_F(ControlWndTest, APressOnTheFrameChangesNothingAndQuestionMarkOpensTheInformationWindow) {
    Choose(Choice::Independent);
    const std::vector<std::string> seen = SeenControls();
    // Local x 295 in typeBox is window x 314, to the right of RBtn, which ends at 305. The click
    // therefore lands on the frame alone.
    QTest::mouseClick(&W().typeBox().Widget(), Qt::LeftButton, {}, QPoint(295, 16));
    EXPECT_EQ(SeenControls(), seen);
    EXPECT_TRUE(W().IBtn().Value() && !W().RBtn().Value());
    EXPECT_EQ(Globals::btn, 1);

    auto& questionMark = static_cast<QPushButton&>(W().PushButton1().Widget());
    // Only presses the button, to show the window opens before any release.
    QTest::mousePress(&questionMark, Qt::LeftButton);
    const Window* information = GetImplicitWindow("Qwindow.Qwindow");
    ASSERT_NE(information, nullptr) << "on the press, before the release";
    EXPECT_TRUE(information->Visible());
    // The button is still shown pressed, so the handler did not take the press away from it.
    EXPECT_TRUE(questionMark.isDown()) << "the handler leaves the press to the button";
    QTest::mouseRelease(&questionMark, Qt::LeftButton);
    EXPECT_TRUE(m_messages.empty());
}

// Desktops re-activate the main window whenever a box or another window closes.
TEST_F(ControlWndTest, ActivationHidesTheAboutBoxAndKeepsTheTestTheRadioButtonsShow) {
    struct Row {
        Choice test;
        std::int64_t btn;
    };
    for (const Row& row : {Row{Choice::None, 0}, Row{Choice::Independent, 1}, Row{Choice::Related, 2}}) {
        SCOPED_TRACE(row.btn);
        Choose(row.test);
        // Sets a value that none of the radio states give, so the expectation below proves that
        // activation sets btn again from the radio buttons.
        Globals::btn = 7;
        AboutWnd().Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&AboutWnd().Frame()));
        W().Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W().Frame()));
        // Activating the main window hides the splash.
        EXPECT_FALSE(AboutWnd().Visible());
        EXPECT_EQ(Globals::btn, row.btn);
    }
    // After all those activations the related test still calculates as in its worked example.
    TypeAll({"10", "12", "2", "3", "20", "25", "0.5"});
    Calculate();
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"19", "-3.381", ".0031"}));
}

// Opening the Window menu updates its item states, so "Control" is disabled and both about items
// are enabled.
TEST_F(ControlWndTest, OpeningTheWindowMenuDisablesControlAndEnablesBothAboutItems) {
    // Starts each item in the state opposite to the expected one, so the menu opening has to
    // change all three.
    W().ControlMenuItem()->Enabled(true);
    W().AboutMenuItem()->Enabled(false);
    W().AboutHarnet()->Enabled(false);

    QMenu* windowMenu = OpenMenu("Window");
    ASSERT_NE(windowMenu, nullptr);

    EXPECT_FALSE(W().ControlMenuItem()->Enabled());
    EXPECT_TRUE(W().AboutMenuItem()->Enabled());
    EXPECT_TRUE(W().AboutHarnet()->Enabled());
    const QList<QAction*> actions = windowMenu->actions();
    // The menu draws exactly three entries.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled() && actions[2]->isEnabled());
}

TEST_F(ControlWndTest, EachAboutItemOfTheWindowMenuShowsTheAboutBox) {
    // The menu draws "Control", then AboutMenuItem, then AboutHarnet; the empty entries are not drawn.
    for (const auto& [item, place] : {std::pair{"AboutMenuItem", 1}, std::pair{"AboutHarnet", 2}}) {
        SCOPED_TRACE(item);
        ASSERT_FALSE(AboutWnd().Visible());
        QMenu* windowMenu = OpenMenu("Window");
        ASSERT_NE(windowMenu, nullptr);
        // Picks the drawn entry by position, 1 or 2, after "Control".
        QAction* about = windowMenu->actions().at(place);
        ASSERT_EQ(about->text(), "About Vornel");
        QTest::mouseClick(windowMenu, Qt::LeftButton, {}, windowMenu->actionGeometry(about).center());
        // Clicking the entry must bring the splash up active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&AboutWnd().Frame()));

        // Activating the main window again hides the splash, so the next pass starts with it
        // hidden as asserted.
        W().Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W().Frame()));
    }
    EXPECT_TRUE(m_messages.empty());
}

// Each of the 20 menu-item accessors must return the same shared item that the shared menu bar
// finds by that name.
TEST_F(ControlWndTest, EachMenuItemAccessorFindsTheItemOfItsName) {
    const std::pair<const char*, std::function<std::shared_ptr<MenuItem>()>> accessors[] = {
        {"UntitledMenu4", [this] { return W().UntitledMenu4(); }},
        {"WindowMenu", [this] { return W().WindowMenu(); }},
        {"UntitledMenu5", [this] { return W().UntitledMenu5(); }},
        {"AboutHarnet", [this] { return W().AboutHarnet(); }},
        {"UntitledMenu6", [this] { return W().UntitledMenu6(); }},
        {"AboutMenuItem", [this] { return W().AboutMenuItem(); }},
        {"ControlMenuItem", [this] { return W().ControlMenuItem(); }},
        {"UntitledMenu0", [this] { return W().UntitledMenu0(); }},
        {"UntitledMenu7", [this] { return W().UntitledMenu7(); }},
        {"EditClear", [this] { return W().EditClear(); }},
        {"EditPaste", [this] { return W().EditPaste(); }},
        {"EditCopy", [this] { return W().EditCopy(); }},
        {"EditCut", [this] { return W().EditCut(); }},
        {"UntitledMenu1", [this] { return W().UntitledMenu1(); }},
        {"EditUndo", [this] { return W().EditUndo(); }},
        {"UntitledMenu2", [this] { return W().UntitledMenu2(); }},
        {"UntitledMenu8", [this] { return W().UntitledMenu8(); }},
        {"FileQuit", [this] { return W().FileQuit(); }},
        {"FilePrint", [this] { return W().FilePrint(); }},
        {"UntitledMenu3", [this] { return W().UntitledMenu3(); }},
    };
    for (const auto& [name, accessor] : accessors) {
        SCOPED_TRACE(name);
        const auto item = Menu()->Lookup(name);
        // Checks for null first, so an accessor that also gave null cannot pass by comparing null
        // with null.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(accessor(), item);
    }
}

// Quit is asked for 7 first, but after the window closes the recorded exit code must be 0. Closing
// must also remove the window from the implicit windows.
TEST_F(ControlWndTest, ClosingEndsTheProgramWithZeroAndLetsTheWindowGo) {
    Quit(7);
    W().Close();
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_EQ(GetImplicitWindow("ControlWnd.ControlWnd"), nullptr);
}

}  // namespace
