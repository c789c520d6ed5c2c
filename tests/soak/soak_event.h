// The user actions the soak test draws from a seed, and how each reads in a
// report. An event names its target; whether it can happen is decided when it
// is replayed (a hidden control cannot be clicked).
#pragma once

#include <Qt>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class SoakKind {
    Click,             // a mouse click on a main-window control or its background
    PressQuestion,     // press, then release, the mouse button on "?"
    Key,               // focus a field with a click, then one key
    KeyToFocus,        // one key to whatever holds the keyboard focus
    Retype,            // focus a field, select its text with Home and Shift+End, erase it, type a text
    FillForm,          // retype every shown entry field with a plausible value
    Paste,             // put a text, an empty text or nothing on the clipboard and the selection, then paste
    Menu,              // open a menu of the bar with a click and click one of its items
    Activate,          // the window comes to the front and becomes active
    CloseInformation,  // the close button of the information window
    AboutKey,          // a key in the About window
    AboutClick,        // a mouse click in the About window
    AboutTimer,        // the About window's one-shot timer fires
    InformationClick,  // a mouse click in the information window
    MoveMouse,         // the pointer moves over a control of the main window
    Minimise           // the window manager minimises the main or the information window, or the
                       // message box of a press of "Calculate", which Return then dismisses
};

// The About window offers no minimise button; the message box shows only while a press waits for it.
enum class SoakWindow { Main, About, Information, MessageBox };

// Only a window manager minimises windows, so only its draw has Minimise events.
enum class SoakDisplay { Offscreen, UnderWindowManager };

enum class PasteWay { ControlV, ShiftInsert, ContextMenu, MiddleClick };

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string text;  // what the key types, empty for keys that type nothing
    std::string name;  // how the report shows it
};

struct SoakEvent {
    SoakKind kind;
    std::string target{};  // a control's name, or the menu's title
    int xPerMille = 500;  // where in the target, as a share of its width and height
    int yPerMille = 500;
    KeyStroke stroke{};
    std::string text{};   // typed, or a menu item's label
    // What the clipboard and the selection hold for a paste; none: they have no owner at all.
    std::optional<std::string> clipboard{};
    std::vector<std::string> values{};  // for FillForm, in the order of kEntryFields
    int item = 0;         // the menu item's place among the menu's actions
    SoakWindow window = SoakWindow::Main;  // to activate or minimise; for Paste, the target's window
    PasteWay way = PasteWay::ControlV;
};

inline constexpr std::array<const char*, 7> kEntryFields = {"m1fld", "m2fld", "sd1fld", "sd2fld",
                                                          "n1fld", "n2fld", "rfld"};

// The same seed on the same display gives the same events.
std::vector<SoakEvent> GenerateSoakEvents(std::uint64_t seed, std::size_t count, SoakDisplay display);

// One line a reader can follow by hand.
std::string Describe(const SoakEvent& event);
