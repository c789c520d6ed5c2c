// The menu bar's entries, built one at a time: each complete and appended
// before the next, every item under its menu found again by name.
#include "menu.h"

#include <string>

#include "exceptions.h"

// Stays empty until Menu() has finished its first build.
std::shared_ptr<class Menu> Menu::implicitInstance;

namespace {

// NotSet leaves CommandKey uncalled, so the entry keeps whatever key it was constructed with.
// Assigned sets the key even when the text is empty.
enum class Shortcut { Assigned, NotSet };

// Kind picks the item class, either MenuItem or a subclass such as QuitMenuItem. Every entry is
// made visible whatever its other settings.
template <class Kind>
std::shared_ptr<MenuItem> MakeEntry(std::string name, bool autoEnable, std::string text, std::string commandKey,
                                    Shortcut shortcut = Shortcut::Assigned) {
    auto entry = std::make_shared<Kind>();
    entry->Name(std::move(name));
    entry->AutoEnable(autoEnable);
    entry->Text(std::move(text));
    entry->Visible(true);
    if (shortcut == Shortcut::Assigned) entry->CommandKey(std::move(commandKey));
    return entry;
}

// Finds the top-level menu on the bar by name and throws NilObjectException naming it when none
// exists. Each builder must therefore add its top-level menu before appending items to it.
void AppendTo(MenuBar& bar, const std::string& parentName, std::shared_ptr<MenuItem> item) {
    const auto parent = bar.Child(parentName);
    if (!parent) throw NilObjectException("menu '" + parentName + "'");
    parent->AddMenu(std::move(item));
}

}  // namespace

// The five top-level menus are added in this order, and each builder finishes its items before the
// next builder begins.
void Menu::Constructor() {
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

void Menu::Untitled0() {
    AddMenu(MakeEntry<MenuItem>("UntitledMenu3", false, "", ""));
}

void Menu::Untitled1() {
    AddMenu(MakeEntry<MenuItem>("UntitledMenu2", false, "File", ""));
    AppendTo(*this, "UntitledMenu2", MakeEntry<MenuItem>("FilePrint", false, "Print", ""));
    AppendTo(*this, "UntitledMenu2", MakeEntry<QuitMenuItem>("FileQuit", true, "Quit", "Ctrl+Q"));
    AppendTo(*this, "UntitledMenu2", MakeEntry<MenuItem>("UntitledMenu8", false, "", ""));
}

void Menu::Untitled2() {
    AddMenu(MakeEntry<MenuItem>("UntitledMenu0", false, "Edit", ""));
    AppendTo(*this, "UntitledMenu0", MakeEntry<MenuItem>("EditUndo", false, "Undo", "Ctrl+Z"));
    // The separator, "-", is the only entry made with Shortcut::NotSet.
    AppendTo(*this, "UntitledMenu0", MakeEntry<MenuItem>("UntitledMenu1", false, "-", "", Shortcut::NotSet));
    AppendTo(*this, "UntitledMenu0", MakeEntry<MenuItem>("EditCut", false, "Cut", "Ctrl+X"));
    AppendTo(*this, "UntitledMenu0", MakeEntry<MenuItem>("EditCopy", false, "Copy", "Ctrl+C"));
    AppendTo(*this, "UntitledMenu0", MakeEntry<MenuItem>("EditPaste", false, "Paste", "Ctrl+V"));
    AppendTo(*this, "UntitledMenu0", MakeEntry<MenuItem>("EditClear", false, "", ""));
    AppendTo(*this, "UntitledMenu0", MakeEntry<MenuItem>("UntitledMenu7", false, "", ""));
}

void Menu::Untitled3() {
    AddMenu(MakeEntry<MenuItem>("WindowMenu", false, "Window", ""));
    AppendTo(*this, "WindowMenu", MakeEntry<MenuItem>("ControlMenuItem", false, "Control", ""));
    // AboutWnd registers its menu handler under this entry's name, AboutMenuItem.
    AppendTo(*this, "WindowMenu", MakeEntry<MenuItem>("AboutMenuItem", false, "About Vornel", ""));
    AppendTo(*this, "WindowMenu", MakeEntry<MenuItem>("UntitledMenu6", false, "", ""));
    AppendTo(*this, "WindowMenu", MakeEntry<AppleMenuItem>("AboutHarnet", false, "About Vornel", ""));
    AppendTo(*this, "WindowMenu", MakeEntry<AppleMenuItem>("UntitledMenu5", false, "", ""));
}

void Menu::Untitled4() {
    AddMenu(MakeEntry<MenuItem>("UntitledMenu4", false, "", ""));
}

// The bar is stored only after Constructor returns, so an exception from a builder leaves the
// instance empty and the next call builds a fresh bar. Constructor works on the new bar directly
// and never calls Menu(), so the build does not recurse.
std::shared_ptr<class Menu> Menu() {
    if (Menu::implicitInstance) return Menu::implicitInstance;
    auto menu = std::make_shared<class Menu>();
    menu->Constructor();
    Menu::implicitInstance = menu;
    return menu;
}
