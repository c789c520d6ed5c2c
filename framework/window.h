// Window: a top-level window built from its design, holding its controls by
// name, raising its window events to the class's handlers, and hosting menus.
//
// A window class derives from Window, lists the events it handles, and has
// one implicit instance reached through a free accessor bearing its name
// (implicit_window.h):
//
//   class Qwindow : public Window {
//   public:
//       Qwindow() : Window({WindowEvent::Layout, WindowEvent::CreateControls, WindowEvent::Close}) {}
//       TextArea& StaticText1() { return ControlAs<TextArea>("StaticText1"); }
//   private:
//       void Layout() override { SetProperties(*this, Designs::Qwindow()); }
//       void CreateControls() override { CreateControls0(); }
//       void CreateControls0() { CreateControl<TextArea>("StaticText1", Designs::StaticText1()); }
//       void Event_Close() override { Qwindow().Hide(); }
//   };
//   class Qwindow& Qwindow();   // return ImplicitWindow<class Qwindow>("Qwindow.Qwindow");
//
// A hook or handler runs only for the events listed; the others get the
// framework's default behaviour.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "design.h"
#include "exceptions.h"
#include "menu_host.h"

class ApplicationShortcuts;
class MenuBar;
class QMainWindow;
class QWidget;
class WindowFrame;

enum class WindowEvent {
    Layout,           // applies the window design
    CreateControls,   // builds the controls
    AddMenuHandlers,  // binds the menu handlers
    Activate,         // the window became the active window
    Close,            // the user or code closes the window; it ends afterwards
    EnableMenuItems,  // a menu is about to show, or a menu entry's shortcut was pressed
    KeyDown,          // a key that no control took, a modifier alone aside: each character
                      // of its KeyText until one is swallowed; once, empty, when it has none
    MouseDown         // a press that no control took
};

class Window : public Designable, public MenuHost {
public:
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The class's full name ("Qwindow.Qwindow"), the key of its implicit instance.
    const std::string& FullName() const;
    // Whether the class handles the window event of that name ("Close", "KeyDown", ...).
    bool IsEventImplemented(std::string_view eventName) const;

    // Showing. Show also restores a minimised window, brings it to the front
    // and activates it; the first showing places it (DefaultLocation 0:
    // centred on the screen, or beside the program's window already there,
    // against the screen's edge where neither side has room), a later one
    // brings it wholly onto the screen it overlaps most if it is not wholly on
    // one (placement.h).
    // Hide also turns the window's timers off (RunMode 0); showing the window
    // again leaves them off. Repeating either changes nothing. Close raises
    // Close, then the window ends: its implicit instance is gone and it is
    // destroyed later. A window without a close button (type 2, or
    // HasCloseButton False) is closed only by Close: a close request from
    // outside, such as the window manager's, reaches it as the Escape key.
    void Show();
    void Hide();
    void Close();
    bool Visible() const;
    void Visible(bool visible);          // before construction ends: shown when built

    // Window properties (the window vocabulary). Width and Height are the
    // content area, where controls are placed, below a menu bar if any.
    std::int64_t Width() const;
    void Width(std::int64_t width);
    std::int64_t Height() const;
    void Height(std::int64_t height);
    void MinimumWidth(std::int64_t width);
    void MinimumHeight(std::int64_t height);
    void MaximumWidth(std::int64_t width);
    void MaximumHeight(std::int64_t height);
    bool Resizeable() const;
    void Resizeable(bool resizeable);
    // 0 a titled window with the frame buttons of Has...Button; 2 a plain box
    // without title bar or buttons. Others raise RuntimeException.
    std::int64_t Type() const;
    void Type(std::int64_t type);
    std::string Title() const;
    void Title(std::string_view title);
    void HasCloseButton(bool has);
    void HasMinimizeButton(bool has);
    void HasMaximizeButton(bool has);
    void BackgroundColor(Color color);   // shown while HasBackgroundColor is True
    void HasBackgroundColor(bool has);

    // Menus. The setter installs the bar on this window; the getter is nil when
    // none. A window without a bar of its own takes the shortcuts of the
    // application's bar's entries that enable themselves, such as Quit.
    std::shared_ptr<class MenuBar> MenuBar() const;
    void MenuBar(std::shared_ptr<class MenuBar> bar);
    // Binds a menu item, by its name, to a handler of this window.
    void AddMenuHandler(std::string itemName, std::function<bool()> handler);

    // Controls. The window owns what it is given.
    void AddControl(std::string name, std::unique_ptr<Control> control);
    Control* ControlByName(std::string_view name) const;   // nil when none
    // The control of that name as a C: NilObjectException when none,
    // IllegalCastException when of another class.
    template <class C>
    C& ControlAs(std::string_view name) const;
    // Makes a C, adds it under the name and fetches it back as a C.
    template <class C>
    C& NewControl(std::string name);
    // NewControl, then applies the control's design.
    template <class C>
    C& CreateControl(std::string name, std::string_view design);

    // The toolkit window and its content area, for the framework and tests.
    QMainWindow& Frame() const;
    QWidget& Content() const;

    std::string DesignName() const override;
    std::string_view ClassName() const override { return "Window"; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

    bool HasMenuHandler(std::string_view itemName) const override;
    bool RunMenuHandler(std::string_view itemName) override;
    void RaiseEnableMenuItems() override;

protected:
    explicit Window(std::initializer_list<WindowEvent> handledEvents);

    // Construction hooks, raised in this order by Constructor.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(Window& /*target*/) {}
    // Window events.
    virtual void Event_Activate() {}
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}
    virtual bool Event_KeyDown(const std::string& /*key*/) { return false; }
    virtual bool Event_MouseDown(std::int64_t /*x*/, std::int64_t /*y*/) { return false; }

private:
    friend class WindowFrame;
    friend class RectControl;
    friend Window& ConstructImplicitWindow(std::string_view fullName, std::unique_ptr<Window> window);

    // Raises Layout, CreateControls and AddMenuHandlers, then shows the
    // window if its design says Visible.
    void Constructor(std::string fullName);
    bool Handles(WindowEvent event) const;
    bool OffersClose() const;
    void Place();
    void BringOnScreen();
    std::string EventName(std::string_view event) const;

    // Called by the toolkit window.
    void Activated();
    void Closing();
    bool KeyPressed(const std::string& text, int qtKey);
    void MousePressed(std::int64_t x, std::int64_t y);

    void UpdateFlags();
    void UpdateSize();
    void UpdateBackground();
    void UpdateTabOrder();
    void UpdateApplicationShortcuts();
    void AppendTabOrder(std::string_view parent, std::vector<QWidget*>& order) const;

    std::set<WindowEvent> m_handledEvents;
    std::string m_fullName;
    WindowFrame* m_frame;                 // owned: deleted in the destructor
    QWidget* m_content;                   // owned by m_frame
    std::vector<std::unique_ptr<Control>> m_controls;
    std::map<std::string, std::function<bool()>, std::less<>> m_menuHandlers;
    std::shared_ptr<class MenuBar> m_menuBar;
    ApplicationShortcuts* m_applicationShortcuts = nullptr;   // owned by m_frame
    bool m_constructed = false;
    bool m_closingByProgram = false;
    bool m_visible = false;
    bool m_placed = false;
    std::int64_t m_width = 100;
    std::int64_t m_height = 100;
    std::int64_t m_minimumWidth = 0;
    std::int64_t m_minimumHeight = 0;
    std::int64_t m_maximumWidth = 32000;
    std::int64_t m_maximumHeight = 32000;
    bool m_resizeable = true;
    std::int64_t m_type = 0;
    bool m_hasCloseButton = true;
    bool m_hasMinimizeButton = true;
    bool m_hasMaximizeButton = true;
    bool m_hasBackgroundColor = false;
    Color m_backgroundColor{0xFFFFFF};
};

template <class C>
C& Window::ControlAs(std::string_view name) const {
    Control* control = ControlByName(name);
    if (control == nullptr) throw NilObjectException("control '" + std::string(name) + "' of " + DesignName());
    return CheckedCast<C>(*control);
}

template <class C>
C& Window::NewControl(std::string name) {
    const std::string key = name;
    AddControl(std::move(name), std::make_unique<C>());
    return ControlAs<C>(key);
}

template <class C>
C& Window::CreateControl(std::string name, std::string_view design) {
    C& control = NewControl<C>(std::move(name));
    SetProperties(control, design);
    return control;
}
