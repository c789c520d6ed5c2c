// The seeded draw of user actions, weighted so that whole calculations come
// often, and their readable form.
#include "soak_event.h"

#include <array>
#include <optional>
#include <random>
#include <string_view>

namespace {

// Every control of the main window in creation order, and its background.
constexpr std::array<std::string_view, 34> kMainTargets = {
    "n2text", "rfld", "GroupBox2", "m2fld", "sd2fld", "n2fld", "StaticText3", "StaticText4", "Sep2", "rtext",
    "GroupBox1", "m1fld", "sd1fld", "n1fld", "StaticText1", "StaticText2", "StaticText7", "Sep1", "HarnetTitle",
    "CalcBtn", "ClearBtn", "copyright", "tfld", "pfld", "dtail", "IBtn", "RBtn", "typeBox", "ttext", "dfFld",
    "dfText", "StaticText5", "PushButton1", ""};

// The entry fields twice, so that they take most of the typing.
constexpr std::array<std::string_view, 17> kTypingTargets = {
    "m1fld", "m2fld", "sd1fld", "sd2fld", "n1fld", "n2fld", "rfld", "m1fld", "m2fld",
    "sd1fld", "sd2fld", "n1fld", "n2fld", "rfld", "tfld", "pfld", "dfFld"};

// The texts a Retype event types after erasing a field, drawn with equal chance: whole and decimal
// numbers, negatives, exponent and fraction forms, texts with no number in them, and the empty
// text, which leaves the field erased.
constexpr std::array<std::string_view, 26> kValues = {
    "10", "12", "2", "3", "20", "25", "0.5", "-1", "1", "1.0001", "2.9", "1.99", "9999",
    "10000", "0", "-3", "1e3", "abc", ".5", "-", "/", "100.25", "7", "-0.25", "50", ""};

// Nothing at all (no owner, as on a desktop where nothing was ever copied) and
// the empty text often, so that pastes meet an empty clipboard for part of the run.
constexpr std::array<std::optional<std::string_view>, 21> kClipboardContents = {
    std::nullopt, std::nullopt, std::nullopt, std::nullopt, "", "", "", "12abc", "-0.5", "abc", "12.5",
    "1e5x", "  5", "x", "3,5", "1/2", "NaN", "9999.5", "0x10", "20 ", "-"};

// Each way of pasting comes one time in four; only MiddleClick uses the event's position.
constexpr std::array<PasteWay, 4> kPasteWays = {PasteWay::ControlV, PasteWay::ShiftInsert, PasteWay::ContextMenu,
                                                PasteWay::MiddleClick};

// One menu pick: the bar's title to click, the item's place among that menu's actions, and a label
// that only the report uses, since ApplyMenu clicks by place alone.
struct MenuChoice {
    std::string_view menu;
    int item;
    std::string_view label;
};

// The About items twice, so that the About box shows often. File > Quit ends
// the program and is left out: the soak covers the program while it runs.
constexpr std::array<MenuChoice, 10> kMenuChoices = {{
    {"Window", 0, "Control"},
    {"Window", 1, "About Vornel"},
    {"Window", 2, "About Vornel"},
    {"Window", 1, "About Vornel"},
    {"Window", 2, "About Vornel"},
    {"Edit", 0, "Undo"},
    {"Edit", 2, "Cut"},
    {"Edit", 3, "Copy"},
    {"Edit", 4, "Paste"},
    {"File", 0, "Print"},
}};

// Builds the table of 93 strokes: 10 digits, 5 from "-.-./", 26 letters, 3 shifted capitals, 22
// punctuation characters and 27 named keys. Draw::From picks by index, so changing the order or
// the count changes every seed's events.
std::vector<KeyStroke> MakeKeys() {
    std::vector<KeyStroke> keys;
    // For digits and punctuation, the character's code is also its Qt::Key value; the name quotes
    // the character.
    const auto character = [&keys](char c) {
        keys.push_back({static_cast<Qt::Key>(c), Qt::NoModifier, std::string(1, c), std::string("'") + c + "'"});
    };
    for (char c = '0'; c <= '9'; ++c) character(c);
    // '-' and '.' appear twice here, so each is drawn twice as often as '/'.
    for (char c : std::string_view("-.-./")) character(c);
    // Qt names letter keys by their capital code, while unshifted typing yields the small letter
    // as text.
    for (char c = 'a'; c <= 'z'; ++c)
        keys.push_back(
            {static_cast<Qt::Key>(c - 'a' + 'A'), Qt::NoModifier, std::string(1, c), std::string("'") + c + "'"});
    // Only these three capitals are typed with Shift held.
    for (char c : std::string_view("AEZ"))
        keys.push_back(
            {static_cast<Qt::Key>(c), Qt::ShiftModifier, std::string(1, c), std::string("Shift+'") + c + "'"});
    // The space here carries " " as its text, unlike the named Space key further down, which
    // carries none.
    for (char c : std::string_view(" ,;:!?()+=*%#'\"[]<>_|\\")) character(c);
    // Named keys carry no text, so Send delivers them with QTest::keyClick and leaves any text to
    // Qt.
    const auto named = [&keys](Qt::Key key, Qt::KeyboardModifiers modifiers, std::string name) {
        keys.push_back({key, modifiers, "", std::move(name)});
    };
    // The four editing keys are listed twice, so each is drawn twice as often as the other named
    // keys.
    for (int twice = 0; twice < 2; ++twice) {
        named(Qt::Key_Backspace, Qt::NoModifier, "Backspace");
        named(Qt::Key_Delete, Qt::NoModifier, "Delete");
        named(Qt::Key_Tab, Qt::NoModifier, "Tab");
        named(Qt::Key_Return, Qt::NoModifier, "Return");
    }
    named(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
    // Enter comes with KeypadModifier, as the keypad key sends it.
    named(Qt::Key_Enter, Qt::KeypadModifier, "Enter");
    named(Qt::Key_Escape, Qt::NoModifier, "Escape");
    named(Qt::Key_Left, Qt::NoModifier, "Left");
    named(Qt::Key_Right, Qt::NoModifier, "Right");
    named(Qt::Key_Up, Qt::NoModifier, "Up");
    named(Qt::Key_Down, Qt::NoModifier, "Down");
    named(Qt::Key_Home, Qt::NoModifier, "Home");
    named(Qt::Key_End, Qt::NoModifier, "End");
    named(Qt::Key_Space, Qt::NoModifier, "Space");
    // Ctrl+Q is File > Quit's shortcut, left out like the item.
    for (char c : std::string_view("ACVXZBEW"))
        named(static_cast<Qt::Key>(c), Qt::ControlModifier, std::string("Ctrl+") + c);
    // The same chord as PasteWay::ShiftInsert, here sent as a plain key to whatever target the
    // event names.
    named(Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert");
    return keys;
}

// Every random choice of a run goes through one engine, so a seed fixes the whole sequence of
// draws.
class Draw {
public:
    // The seed is used as it stands; two sessions given the same seed draw the same numbers.
    explicit Draw(std::uint64_t seed) : m_engine(seed) {}

    // std::mt19937_64 is fixed by the standard; its distributions are not, so
    // the draw reduces the raw numbers itself.
    int Below(std::size_t bound) { return static_cast<int>(m_engine() % bound); }

    // Picks an element with equal chance by index; the array must not be empty, since Below
    // divides by its size.
    template <class Array>
    const typename Array::value_type& From(const Array& array) {
        return array[static_cast<std::size_t>(Below(array.size()))];
    }

    // A position from 0 to 999, which PointIn scales to the target's width or height.
    int PerMille() { return Below(1000); }

private:
    // Each Below call uses one number, so adding, removing or reordering a draw in NextEvent
    // shifts every later event of the same seed.
    std::mt19937_64 m_engine;
};

// x falls in [xLow, xHigh) and y always in [100, 900), keeping clicks off the top and bottom
// tenth; xHigh must exceed xLow. For IBtn, 20 to 400 puts x in the left 2 to 40 percent.
SoakEvent Click(Draw& draw, std::string_view target, int xLow = 0, int xHigh = 1000) {
    // The aggregate sets kind and target; any field not set here keeps its default from SoakEvent.
    SoakEvent event{SoakKind::Click, std::string(target)};
    event.xPerMille = xLow + draw.Below(static_cast<std::size_t>(xHigh - xLow));
    event.yPerMille = 100 + draw.Below(800);
    return event;
}

// Four in ten go to the information window's text area, when it shows.
SoakEvent Paste(Draw& draw) {
    // The target is filled in below; the window stays Main unless the information window is drawn.
    SoakEvent event{SoakKind::Paste, ""};
    // Draws 0 to 3 out of 0 to 9, which gives the four in ten.
    if (draw.Below(10) < 4) {
        event.window = SoakWindow::Information;
        event.target = "StaticText1";
    } else {
        // Otherwise a main-window entry field, with the duplicated fields twice as likely.
        event.target = std::string(draw.From(kTypingTargets));
    }
    // A drawn nullopt, 4 of the 21 entries, leaves event.clipboard empty, which Offer turns into
    // clearing the clipboard and the selection.
    if (const std::optional<std::string_view>& content = draw.From(kClipboardContents))
        event.clipboard = std::string(*content);
    event.way = draw.From(kPasteWays);
    // Position within the target, used only by a middle click.
    event.xPerMille = draw.PerMille();
    event.yPerMille = draw.PerMille();
    return event;
}

// Half of them minimise a message box, the window that must never be lost.
SoakEvent Minimise(Draw& draw) {
    // MessageBox is listed twice, so it takes two of the four draws; the About window is never
    // drawn.
    constexpr std::array<SoakWindow, 4> kMinimised = {SoakWindow::Main, SoakWindow::Information,
                                                      SoakWindow::MessageBox, SoakWindow::MessageBox};
    SoakEvent event{SoakKind::Minimise, ""};
    event.window = draw.From(kMinimised);
    return event;
}

// Each event takes a single roll of 0 to 999, split into bands below: their widths are the chance
// out of 1000, summing to exactly 1000.
SoakEvent NextEvent(Draw& draw, const std::vector<KeyStroke>& keys, SoakDisplay display) {
    // Drawn only under a window manager: the offscreen draw does not depend on it.
    if (display == SoakDisplay::UnderWindowManager && draw.Below(200) == 0) return Minimise(draw);
    // Under a window manager this roll is the second draw of the event, so the same seed gives
    // different events on the two displays from the first event on.
    const int roll = draw.Below(1000);
    // 130 in 1000: any main-window control or the background (the empty name), anywhere in it.
    if (roll < 130) {
        SoakEvent event{SoakKind::Click, std::string(draw.From(kMainTargets))};
        event.xPerMille = draw.PerMille();
        event.yPerMille = draw.PerMille();
        return event;
    }
    // 90 in 1000, and FillForm's 20 below, are the whole calculations the draw favours; x keeps to
    // the middle 80 percent of the button.
    if (roll < 220) return Click(draw, "CalcBtn", 100, 900);
    // Rolls 220 to 229, 10 in 1000.
    if (roll < 230) return Click(draw, "ClearBtn", 100, 900);
    // 20 in 1000: seven values in kEntryFields order, two means, two deviations, two sizes, then
    // the correlation, each picked from its own short list.
    if (roll < 250) {
        constexpr std::array<std::string_view, 7> kMeans = {"10", "12", "-3", "0", "100.25", "7", "1e3"};
        constexpr std::array<std::string_view, 5> kDeviations = {"2", "3", "0.5", "1", "0"};
        constexpr std::array<std::string_view, 6> kSizes = {"20", "25", "2", "9999", "50", "2.9"};
        constexpr std::array<std::string_view, 5> kCorrelations = {"0.5", "-1", "1", "0", "0.25"};
        SoakEvent event{SoakKind::FillForm, ""};
        for (int i = 0; i < 2; ++i) event.values.emplace_back(draw.From(kMeans));
        for (int i = 0; i < 2; ++i) event.values.emplace_back(draw.From(kDeviations));
        for (int i = 0; i < 2; ++i) event.values.emplace_back(draw.From(kSizes));
        event.values.emplace_back(draw.From(kCorrelations));
        return event;
    }
    // The two radio buttons get 30 in 1000 each, clicked only in the left part of their width.
    if (roll < 280) return Click(draw, "IBtn", 20, 400);
    if (roll < 310) return Click(draw, "RBtn", 20, 400);
    // 15 in 1000; no position is drawn, since the press goes to the button's default point.
    if (roll < 325) return {SoakKind::PressQuestion, "PushButton1"};
    // 220 in 1000, the widest band: one stroke from the 93-entry table into a clicked field.
    if (roll < 545) {
        SoakEvent event{SoakKind::Key, std::string(draw.From(kTypingTargets))};
        event.stroke = draw.From(keys);
        return event;
    }
    // 70 in 1000; where the stroke lands is decided at replay from the focus.
    if (roll < 615) {
        SoakEvent event{SoakKind::KeyToFocus, ""};
        event.stroke = draw.From(keys);
        return event;
    }
    // 150 in 1000.
    if (roll < 765) {
        SoakEvent event{SoakKind::Retype, std::string(draw.From(kTypingTargets))};
        event.text = std::string(draw.From(kValues));
        return event;
    }
    // 80 in 1000.
    if (roll < 845) return Paste(draw);
    // 30 in 1000: the menu title goes in target and the label in text.
    if (roll < 875) {
        const MenuChoice& choice = draw.From(kMenuChoices);
        SoakEvent event{SoakKind::Menu, std::string(choice.menu)};
        event.item = choice.item;
        event.text = std::string(choice.label);
        return event;
    }
    // 40 in 1000; of Below(8), 0 to 4 give the main window (5/8), 5 the About window (1/8), and 6
    // and 7 the information window (2/8).
    if (roll < 915) {
        SoakEvent event{SoakKind::Activate, ""};
        const int which = draw.Below(8);
        event.window = which < 5 ? SoakWindow::Main : which < 6 ? SoakWindow::About : SoakWindow::Information;
        return event;
    }
    // Rolls 915 to 929; the event does nothing unless that window shows.
    if (roll < 930) return {SoakKind::CloseInformation, ""};
    if (roll < 945) {
        SoakEvent event{SoakKind::AboutKey, ""};
        event.stroke = draw.From(keys);
        return event;
    }
    // 15 in 1000; the empty name stands for the About window's background.
    if (roll < 960) {
        constexpr std::array<std::string_view, 3> kAboutTargets = {"", "Canvas1", "StaticText5"};
        SoakEvent event{SoakKind::AboutClick, std::string(draw.From(kAboutTargets))};
        event.xPerMille = draw.PerMille();
        event.yPerMille = draw.PerMille();
        return event;
    }
    // 2 in 1000, the rarest event; a replay fires only the first of them.
    if (roll < 962) return {SoakKind::AboutTimer, ""};
    // 13 in 1000; the empty name stands for the information window's background.
    if (roll < 975) {
        constexpr std::array<std::string_view, 3> kInformationTargets = {"", "Canvas1", "StaticText1"};
        SoakEvent event{SoakKind::InformationClick, std::string(draw.From(kInformationTargets))};
        event.xPerMille = draw.PerMille();
        event.yPerMille = draw.PerMille();
        return event;
    }
    // The remaining 25 in 1000. HarnetTitle is also one of the 34 main targets, so it gets 1/2 +
    // 1/2 × 1/34, about 51.5 percent of these moves.
    SoakEvent event{SoakKind::MoveMouse, draw.Below(2) == 0 ? "HarnetTitle" : std::string(draw.From(kMainTargets))};
    event.xPerMille = draw.PerMille();
    event.yPerMille = draw.PerMille();
    return event;
}

// Wraps a text in double quotes for the report; an empty text shows as "".
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Per mille over 10 drops the last digit: 537 and 539 both read "53%".
std::string Where(const SoakEvent& event) {
    return " at " + std::to_string(event.xPerMille / 10) + "%," + std::to_string(event.yPerMille / 10) + "%";
}

// The empty name is the background; the caller says whose.
std::string Named(const std::string& target, std::string_view background) {
    return target.empty() ? std::string(background) : target;
}

// The closing return only serves values outside the four named ones.
std::string WindowName(SoakWindow window) {
    switch (window) {
        case SoakWindow::Main: return "the main window";
        case SoakWindow::About: return "the About window";
        case SoakWindow::Information: return "the information window";
        case SoakWindow::MessageBox: return "the message box";
    }
    return "";
}

// Tells the three cases apart: no owner, the empty text, and a quoted text.
std::string ClipboardContent(const std::optional<std::string>& content) {
    if (!content) return "nothing on the clipboard or the selection";
    return (content->empty() ? std::string("an empty text") : Quoted(*content)) + " on the clipboard and the selection";
}

// Only a middle click depends on where it lands, so only it adds a position.
std::string PasteWayName(const SoakEvent& event) {
    switch (event.way) {
        case PasteWay::ControlV: return "Ctrl+V";
        case PasteWay::ShiftInsert: return "Shift+Insert";
        case PasteWay::ContextMenu: return "the context menu's Paste";
        case PasteWay::MiddleClick: return "a middle click" + Where(event);
    }
    return "";
}

}  // namespace

// The key table is built on the first call and shared by later calls; each call starts a new Draw,
// so equal arguments give equal lists. A count of 0 gives an empty list.
std::vector<SoakEvent> GenerateSoakEvents(std::uint64_t seed, std::size_t count, SoakDisplay display) {
    static const std::vector<KeyStroke> keys = MakeKeys();
    Draw draw(seed);
    std::vector<SoakEvent> events;
    events.reserve(count);
    for (std::size_t i = 0; i < count; ++i) events.push_back(NextEvent(draw, keys, display));
    return events;
}

// Turns one event into a line of the report; the wording follows what Apply does with the event.
std::string Describe(const SoakEvent& event) {
    switch (event.kind) {
        case SoakKind::Click: return "click " + Named(event.target, "the main window's background") + Where(event);
        case SoakKind::PressQuestion: return "press and release the mouse button on \"?\"";
        case SoakKind::Key: return "key " + event.stroke.name + " in " + event.target;
        case SoakKind::KeyToFocus: return "key " + event.stroke.name + " to the focus";
        case SoakKind::Retype: return "retype " + event.target + " as " + Quoted(event.text);
        // Pairs each value with its field's name, stopping at the shorter of the two lists, as
        // Apply does.
        case SoakKind::FillForm: {
            std::string text = "fill in the shown entries:";
            for (std::size_t i = 0; i < event.values.size() && i < kEntryFields.size(); ++i)
                text += std::string(i == 0 ? " " : ", ") + kEntryFields[i] + " " + Quoted(event.values[i]);
            return text;
        }
        // Reads as the clipboard's content, then the way, then the target, naming the information
        // window only when the paste goes there.
        case SoakKind::Paste:
            return "with " + ClipboardContent(event.clipboard) + ", " + PasteWayName(event) + " in " +
                   (event.window == SoakWindow::Information ? "the information window's " : "") + event.target;
        // The item's place is added because the label does not decide which action is clicked.
        case SoakKind::Menu:
            return "choose " + event.target + " > " + event.text + " (item " + std::to_string(event.item) + ")";
        case SoakKind::Activate: return "activate " + WindowName(event.window);
        case SoakKind::CloseInformation: return "close the information window";
        case SoakKind::AboutKey: return "key " + event.stroke.name + " in the About window";
        case SoakKind::AboutClick:
            return "click the About window's " + Named(event.target, "background") + Where(event);
        case SoakKind::AboutTimer: return "the About window's timer fires";
        case SoakKind::InformationClick:
            return "click the information window's " + Named(event.target, "background") + Where(event);
        case SoakKind::MoveMouse:
            return "move the pointer over " + Named(event.target, "the main window's background") + Where(event);
        // A minimised message box only arises from a press of Calculate, so the line spells out
        // the whole sequence that replay performs.
        case SoakKind::Minimise:
            if (event.window == SoakWindow::MessageBox)
                return "click \"Calculate\", minimise the message box it shows with the window manager, press Return";
            return "minimise " + WindowName(event.window) + " with the window manager";
    }
    return "";
}
