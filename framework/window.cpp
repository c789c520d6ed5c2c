// Window on a QMainWindow whose central widget is the content area of the
// designed size; window events reach the class's handlers through DispatchEvent.
#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "application.h"
#include "application_shortcuts.h"
#include "bring_forward.h"
#include "group_box.h"
#include "implicit_window.h"
#include "key_text.h"
#include "menu_item.h"
#include "placement.h"
#include "property_table.h"
#include "push_button.h"
#include "qt_color.h"
#include "runtime.h"
#include "timer.h"

namespace {

// The only two Type values that Type accepts.
constexpr std::int64_t kTitledType = 0;
constexpr std::int64_t kPlainBoxType = 2;
// The key text that Escape is given when a close request stands in for it.
constexpr const char* kEscapeKeyText = "\x1b";

// Looked up by IsEventImplemented; a name not listed is never reported as implemented.
constexpr std::array<std::pair<WindowEvent, std::string_view>, 8> kEventNames{{
    {WindowEvent::Layout, "Layout"},
    {WindowEvent::CreateControls, "CreateControls"},
    {WindowEvent::AddMenuHandlers, "AddMenuHandlers"},
    {WindowEvent::Activate, "Activate"},
    {WindowEvent::Close, "Close"},
    {WindowEvent::EnableMenuItems, "EnableMenuItems"},
    {WindowEvent::KeyDown, "KeyDown"},
    {WindowEvent::MouseDown, "MouseDown"},
}};

// A name not in this table makes SetProperty throw, since Window has no base table to fall back
// on.
constexpr std::array<Property<Window>, 22> kWindowProperties{{
    {"Width", PropertyType::Integer, [](Window& o, const PropertyValue& v) { o.Width(AsInteger(v)); }},
    {"Height", PropertyType::Integer, [](Window& o, const PropertyValue& v) { o.Height(AsInteger(v)); }},
    {"MinimumWidth", PropertyType::Integer, [](Window& o, const PropertyValue& v) { o.MinimumWidth(AsInteger(v)); }},
    {"MinimumHeight", PropertyType::Integer, [](Window& o, const PropertyValue& v) { o.MinimumHeight(AsInteger(v)); }},
    {"MaximumWidth", PropertyType::Integer, [](Window& o, const PropertyValue& v) { o.MaximumWidth(AsInteger(v)); }},
    {"MaximumHeight", PropertyType::Integer, [](Window& o, const PropertyValue& v) { o.MaximumHeight(AsInteger(v)); }},
    {"Type", PropertyType::Integer, [](Window& o, const PropertyValue& v) { o.Type(AsInteger(v)); }},
    {"Title", PropertyType::String, [](Window& o, const PropertyValue& v) { o.Title(AsString(v)); }},
    {"HasCloseButton", PropertyType::Boolean, [](Window& o, const PropertyValue& v) { o.HasCloseButton(AsBoolean(v)); }},
    {"HasMaximizeButton", PropertyType::Boolean,
     [](Window& o, const PropertyValue& v) { o.HasMaximizeButton(AsBoolean(v)); }},
    {"HasMinimizeButton", PropertyType::Boolean,
     [](Window& o, const PropertyValue& v) { o.HasMinimizeButton(AsBoolean(v)); }},
    {"HasFullScreenButton", PropertyType::Boolean, nullptr},
    {"Resizeable", PropertyType::Boolean, [](Window& o, const PropertyValue& v) { o.Resizeable(AsBoolean(v)); }},
    {"Composite", PropertyType::Boolean, nullptr},
    {"MacProcID", PropertyType::Integer, nullptr},
    {"FullScreen", PropertyType::Boolean, nullptr},
    {"DefaultLocation", PropertyType::Integer, nullptr},
    {"Visible", PropertyType::Boolean, [](Window& o, const PropertyValue& v) { o.Visible(AsBoolean(v)); }},
    {"HasBackgroundColor", PropertyType::Boolean,
     [](Window& o, const PropertyValue& v) { o.HasBackgroundColor(AsBoolean(v)); }},
    {"BackgroundColor", PropertyType::Color, [](Window& o, const PropertyValue& v) { o.BackgroundColor(AsColor(v)); }},
    {"MenuBarVisible", PropertyType::Boolean, nullptr},
    {"LiveResize", PropertyType::Boolean, nullptr},
}};

// Reports presses on the content in the content's own coordinates to its Window.
class ContentArea : public QWidget {
public:
    explicit ContentArea(std::function<void(std::int64_t, std::int64_t)> pressed) : m_pressed(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        m_pressed(at.x(), at.y());
        // The press is accepted, so it is not passed on to the frame.
        event->accept();
    }

private:
    std::function<void(std::int64_t, std::int64_t)> m_pressed;
};

}  // namespace

// The toolkit window; it forwards to its Window until the Window starts to end.
class WindowFrame : public QMainWindow {
public:
    explicit WindowFrame(Window& owner) : m_owner(&owner) {}
    // Called first in ~Window, so events arriving while the Window ends no longer reach it.
    void Detach() { m_owner = nullptr; }

protected:
    // Only activation and key presses are intercepted. Every event, a swallowed key press aside,
    // still reaches QMainWindow.
    bool event(QEvent* event) override {
        if (m_owner != nullptr) {
            if (event->type() == QEvent::WindowActivate) {
                m_owner->Activated();
            } else if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                // Presses of a modifier alone are skipped. A key without key text is passed as "",
                // so only Return and Escape can still act on it.
                if (!IsModifierKey(key->key()) && m_owner->KeyPressed(KeyText(*key).value_or(""), key->key())) {
                    key->accept();
                    // Returning true keeps QMainWindow from also handling a key the Window used.
                    return true;
                }
            }
        }
        return QMainWindow::event(event);
    }

    // A window that offers no close button is not the window manager's to
    // close (Alt+F4 and the like): the request reaches it as Escape would.
    // Only the program's own Close closes it.
    void closeEvent(QCloseEvent* event) override {
        if (m_owner != nullptr && !m_owner->m_closingByProgram && !m_owner->OffersClose()) {
            event->ignore();
            // The press stands in for Escape, so a KeyDown handler or a Cancel button decides what
            // happens.
            m_owner->KeyPressed(kEscapeKeyText, Qt::Key_Escape);
            return;
        }
        event->accept();
        // Closing runs only for a close that was accepted.
        if (m_owner != nullptr) m_owner->Closing();
    }

private:
    Window* m_owner;
};

Window::Window(std::initializer_list<WindowEvent> handledEvents)
    : m_handledEvents(handledEvents), m_frame(new WindowFrame(*this)) {
    CheckUIThread("Window.Constructor");
    m_content = new ContentArea([this](std::int64_t x, std::int64_t y) { MousePressed(x, y); });
    // Auto-fill makes the content paint its palette's Window colour, which UpdateBackground sets.
    m_content->setAutoFillBackground(true);
    m_frame->setCentralWidget(m_content);
    // Flags and size start from the members' default values.
    UpdateFlags();
    UpdateSize();
}

Window::~Window() {
    // Controls are removed back to front, in the reverse of the order they were added. The frame
    // goes last, and with it its child widgets, the content included.
    m_frame->Detach();
    while (!m_controls.empty()) m_controls.pop_back();
    delete m_frame;
}

const std::string& Window::FullName() const { return m_fullName; }

bool Window::IsEventImplemented(std::string_view eventName) const {
    for (const auto& [event, name] : kEventNames)
        if (name == eventName) return Handles(event);
    return false;
}

// A plain box never offers a close button.
bool Window::OffersClose() const { return m_type == kTitledType && m_hasCloseButton; }

bool Window::Handles(WindowEvent event) const { return m_handledEvents.count(event) != 0; }

// The class name is the part of the full name before the first '.', or all of it when there is no
// '.'. Example: "Prefs.Window" with "Close" gives "Prefs.Close". An empty full name gives
// "Window.Close".
std::string Window::EventName(std::string_view event) const {
    const std::string className = m_fullName.substr(0, m_fullName.find('.'));
    return (className.empty() ? std::string("Window") : className) + "." + std::string(event);
}

std::string Window::DesignName() const { return m_fullName.empty() ? std::string("Window") : m_fullName; }

// Handlers run in a fixed order: Layout, CreateControls, AddMenuHandlers. Showing comes last, so a
// Visible set during these only takes effect here.
void Window::Constructor(std::string fullName) {
    CheckUIThread("Window.Constructor");
    m_fullName = std::move(fullName);
    if (Handles(WindowEvent::Layout)) Layout();
    if (Handles(WindowEvent::CreateControls)) CreateControls();
    if (Handles(WindowEvent::AddMenuHandlers)) AddMenuHandlers(*this);
    UpdateApplicationShortcuts();
    // m_constructed is set only after the controls are made. AddControl calls from CreateControls
    // then skip the tab order, which is built once on the next line.
    m_constructed = true;
    UpdateTabOrder();
    if (m_visible) Show();
}

void Window::Show() {
    CheckUIThread("Window.Show");
    m_visible = true;
    // The first showing sizes and places the window. Later showings keep the user's position and
    // only pull the window back onto a screen.
    if (!m_placed) {
        m_placed = true;
        m_frame->adjustSize();
        Place();
    } else {
        BringOnScreen();
    }
    // A window shown is seen, also when the user had minimised it.
    BringForward(*m_frame);
}

// Before its first showing a window's frame is not yet drawn by the window
// manager; it will be drawn like that of the program's window already on
// screen, whose frame tells the margins to allow for.
void Window::Place() {
    const QWidget* beside = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* frame = dynamic_cast<WindowFrame*>(widget);
        // The new window is placed beside another visible, unminimised window of the program: the
        // active one if any, else the first in the toolkit's list.
        if (frame == nullptr || frame == m_frame || !frame->isVisible() || frame->isMinimized()) continue;
        if (beside == nullptr || frame->isActiveWindow()) beside = frame;
    }
    const QScreen* screen = beside != nullptr ? beside->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the window is left where it is.
    if (screen == nullptr) return;
    QMargins margins;
    // Margins are allowed only for a titled window; a plain box gets no frame.
    if (beside != nullptr && m_type == kTitledType) {
        const QRect inner = beside->geometry();
        const QRect outer = beside->frameGeometry();
        // The other window's frame margins are its frame geometry minus its inner geometry, side
        // by side.
        margins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
    }
    // The expected frame size is the window's own size grown by those margins.
    const QSize frame = m_frame->size().grownBy(margins);
    const QRect area = screen->availableGeometry();
    // With no other window, the window is centred on the available area; otherwise it is placed
    // beside that window (placement.h).
    m_frame->move(beside == nullptr ? CentredPlace(frame, area) : PlaceBeside(frame, beside->frameGeometry(), area));
}

// A window the user dragged almost off the screen, or whose screen has gone
// since, is brought back where it can be seen; one wholly on a screen stays
// where the user put it. Once the window manager has framed the window, the
// toolkit knows the frame, decorations included.
void Window::BringOnScreen() {
    std::vector<QRect> areas;
    // The available areas of all screens are gathered, so a window spanning or changing screens is
    // judged against each one.
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
    const QRect frame = m_frame->frameGeometry();
    const QPoint place = OnScreenPlace(frame, areas);
    // The window is moved only when its place has to change.
    if (place != frame.topLeft()) m_frame->move(place);
}

// A window's timer counts for what the window shows: once the window is put
// away, a count begun for it must not act later, when the window may have been
// shown again for another purpose (a splash that comes back as an About box).
void Window::Hide() {
    CheckUIThread("Window.Hide");
    m_visible = false;
    m_frame->hide();
    // RunMode(Off) stops each timer's count on both clocks, through Restart.
    for (const auto& control : m_controls)
        if (auto* timer = dynamic_cast<Timer*>(control.get())) timer->RunMode(Timer::Off);
}

void Window::Close() {
    CheckUIThread("Window.Close");
    // The flag is set only for the duration of the close call, so closeEvent can tell the
    // program's Close from the window manager's request.
    m_closingByProgram = true;
    m_frame->close();
    m_closingByProgram = false;
}

bool Window::Visible() const {
    CheckUIThread("Window.Visible");
    // Before construction this reports the requested state; after it, whether the frame is
    // actually shown.
    return m_constructed ? m_frame->isVisible() : m_visible;
}

void Window::Visible(bool visible) {
    CheckUIThread("Window.Visible");
    // Before construction the value is only recorded; Constructor shows the window if it was set.
    if (!m_constructed)
        m_visible = visible;
    else if (visible)
        Show();
    else
        Hide();
}

std::int64_t Window::Width() const {
    CheckUIThread("Window.Width");
    return m_width;
}

void Window::Width(std::int64_t width) {
    CheckUIThread("Window.Width");
    m_width = ClampSize(width);
    UpdateSize();
}

std::int64_t Window::Height() const {
    CheckUIThread("Window.Height");
    return m_height;
}

void Window::Height(std::int64_t height) {
    CheckUIThread("Window.Height");
    m_height = ClampSize(height);
    UpdateSize();
}

void Window::MinimumWidth(std::int64_t width) {
    CheckUIThread("Window.MinimumWidth");
    m_minimumWidth = ClampSize(width);
    UpdateSize();
}

void Window::MinimumHeight(std::int64_t height) {
    CheckUIThread("Window.MinimumHeight");
    m_minimumHeight = ClampSize(height);
    UpdateSize();
}

void Window::MaximumWidth(std::int64_t width) {
    CheckUIThread("Window.MaximumWidth");
    m_maximumWidth = ClampSize(width);
    UpdateSize();
}

void Window::MaximumHeight(std::int64_t height) {
    CheckUIThread("Window.MaximumHeight");
    m_maximumHeight = ClampSize(height);
    UpdateSize();
}

bool Window::Resizeable() const {
    CheckUIThread("Window.Resizeable");
    return m_resizeable;
}

void Window::Resizeable(bool resizeable) {
    CheckUIThread("Window.Resizeable");
    // Size is updated before flags, since a maximise button is offered only on a resizable window.
    m_resizeable = resizeable;
    UpdateSize();
    UpdateFlags();
}

std::int64_t Window::Type() const {
    CheckUIThread("Window.Type");
    return m_type;
}

void Window::Type(std::int64_t type) {
    CheckUIThread("Window.Type");
    // Any value other than 0 or 2 throws and leaves the type unchanged.
    if (type != kTitledType && type != kPlainBoxType)
        throw EnumerationException(DesignName(), "Type", type, "neither 0 nor 2");
    m_type = type;
    UpdateFlags();
}

std::string Window::Title() const {
    CheckUIThread("Window.Title");
    return m_frame->windowTitle().toStdString();
}

void Window::Title(std::string_view title) {
    CheckUIThread("Window.Title");
    m_frame->setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
}

void Window::HasCloseButton(bool has) {
    CheckUIThread("Window.HasCloseButton");
    m_hasCloseButton = has;
    UpdateFlags();
}

void Window::HasMinimizeButton(bool has) {
    CheckUIThread("Window.HasMinimizeButton");
    m_hasMinimizeButton = has;
    UpdateFlags();
}

void Window::HasMaximizeButton(bool has) {
    CheckUIThread("Window.HasMaximizeButton");
    m_hasMaximizeButton = has;
    UpdateFlags();
}

void Window::BackgroundColor(Color color) {
    CheckUIThread("Window.BackgroundColor");
    m_backgroundColor = color;
    UpdateBackground();
}

void Window::HasBackgroundColor(bool has) {
    CheckUIThread("Window.HasBackgroundColor");
    m_hasBackgroundColor = has;
    UpdateBackground();
}

void Window::UpdateFlags() {
    Qt::WindowFlags flags = Qt::Window;
    // A plain box is frameless with no buttons. A titled window builds a custom title bar with
    // only the buttons chosen.
    if (m_type == kPlainBoxType) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (m_hasCloseButton) flags |= Qt::WindowCloseButtonHint;
        if (m_hasMinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
        if (m_hasMaximizeButton && m_resizeable) flags |= Qt::WindowMaximizeButtonHint;
    }
    // Equal flags return early, which avoids the hide and re-show below.
    if (m_frame->windowFlags() == flags) return;
    // Changing the flags hides a shown window.
    const bool shown = m_frame->isVisible();
    m_frame->setWindowFlags(flags);
    if (shown) m_frame->show();
}

void Window::UpdateSize() {
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    if (!m_resizeable) {
        // A fixed window holds its content at the designed size. The fixed layout makes the frame
        // follow the content and the menu bar.
        m_content->setFixedSize(width, height);
        m_frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
        m_frame->layout()->activate();
        return;
    }
    m_frame->layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_content->setMinimumSize(static_cast<int>(m_minimumWidth), static_cast<int>(m_minimumHeight));
    // The maximum is never below the minimum: a minimum of 400 with a maximum of 300 gives a
    // maximum of 400.
    m_content->setMaximumSize(static_cast<int>(std::max(m_maximumWidth, m_minimumWidth)),
                              static_cast<int>(std::max(m_maximumHeight, m_minimumHeight)));
    const QWidget* menu = m_frame->menuWidget();
    // The frame's height includes the menu bar, so the content keeps the designed height.
    m_frame->resize(width, height + (menu != nullptr ? menu->sizeHint().height() : 0));
}

void Window::UpdateBackground() {
    // The content starts from the application palette each time, so turning HasBackgroundColor off
    // brings back the default colour.
    QPalette palette = QApplication::palette(m_content);
    if (m_hasBackgroundColor) palette.setColor(QPalette::Window, ToQColor(m_backgroundColor));
    m_content->setPalette(palette);
}

std::shared_ptr<class MenuBar> Window::MenuBar() const {
    CheckUIThread("Window.MenuBar");
    return m_menuBar;
}

void Window::MenuBar(std::shared_ptr<class MenuBar> bar) {
    CheckUIThread("Window.MenuBar");
    m_menuBar = std::move(bar);
    if (m_menuBar)
        m_menuBar->AttachTo(*m_frame, *this);
    else
        m_frame->setMenuWidget(nullptr);
    // Shortcuts depend on whether the window has its own bar, and the size depends on the bar's
    // height.
    UpdateApplicationShortcuts();
    UpdateSize();
}

// Beside a bar's own, the same shortcuts would be ambiguous, and Qt would
// take neither.
void Window::UpdateApplicationShortcuts() {
    // The shortcuts are rebuilt on each call: the old ones are removed, and new ones are made only
    // when the window has no bar of its own but the application has one.
    delete m_applicationShortcuts;
    m_applicationShortcuts = nullptr;
    const Application* application = App();
    if (m_menuBar || application == nullptr || !application->MenuBar()) return;
    m_applicationShortcuts = new ApplicationShortcuts(*m_frame, *this, *application->MenuBar());
}

void Window::AddMenuHandler(std::string itemName, std::function<bool()> handler) {
    CheckUIThread("Window.AddMenuHandler");
    // A later handler for the same item name replaces the earlier one.
    m_menuHandlers.insert_or_assign(std::move(itemName), std::move(handler));
}

bool Window::HasMenuHandler(std::string_view itemName) const {
    CheckUIThread("Window.HasMenuHandler");
    return m_menuHandlers.find(itemName) != m_menuHandlers.end();
}

bool Window::RunMenuHandler(std::string_view itemName) {
    CheckUIThread("Window.RunMenuHandler");
    const auto found = m_menuHandlers.find(itemName);
    if (found == m_menuHandlers.end()) return false;
    // The handler is copied out, so it can replace itself through AddMenuHandler while it runs
    // without destroying the function being called.
    const std::function<bool()> handler = found->second;
    return DispatchEvent(EventName(itemName), handler);
}

void Window::RaiseEnableMenuItems() {
    CheckUIThread("Window.EnableMenuItems");
    if (Handles(WindowEvent::EnableMenuItems))
        DispatchEvent(EventName("EnableMenuItems"), [this] { Event_EnableMenuItems(); });
}

void Window::AddControl(std::string name, std::unique_ptr<Control> control) {
    CheckUIThread("Window.AddControl");
    // A null control throws NilObjectException and an exact duplicate name throws
    // RuntimeException. Either way, nothing is added.
    if (!control) throw NilObjectException("the control to add as '" + name + "' to " + DesignName());
    if (ControlByName(name) != nullptr)
        throw RuntimeException(DesignName() + " already holds a control named '" + name + "'");
    Control& added = *control;
    m_controls.push_back(std::move(control));
    added.AttachTo(*this, std::move(name));
    // Before construction the tab order is left to Constructor, which builds it once.
    if (m_constructed) UpdateTabOrder();
}

Control* Window::ControlByName(std::string_view name) const {
    CheckUIThread("Window.ControlByName");
    for (const auto& control : m_controls)
        if (control->Name() == name) return control.get();
    return nullptr;
}

QMainWindow& Window::Frame() const { return *m_frame; }

QWidget& Window::Content() const { return *m_content; }

void Window::Activated() {
    if (Handles(WindowEvent::Activate)) DispatchEvent(EventName("Activate"), [this] { Event_Activate(); });
}

void Window::Closing() {
    if (Handles(WindowEvent::Close)) DispatchEvent(EventName("Close"), [this] { Event_Close(); });
    // m_visible is cleared only after the Close handler has run.
    m_visible = false;
    ReleaseImplicitWindow(*this);
}

// A KeyDown handler is asked first, once for each character of the key text. Return or Enter then
// pushes the first default button, and Escape the first cancel button, in the order the controls
// were added. Only buttons that are visible and enabled count. The result tells the frame whether
// the key was used.
bool Window::KeyPressed(const std::string& text, int qtKey) {
    if (Handles(WindowEvent::KeyDown)) {
        const auto swallows = [this](const std::string& character) {
            return DispatchEvent(EventName("KeyDown"), [&] { return Event_KeyDown(character); });
        };
        if (KeyDownSwallowsText(text, swallows)) return true;
    }
    const bool isReturn = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
    if (!isReturn && qtKey != Qt::Key_Escape) return false;
    for (const auto& control : m_controls) {
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (button == nullptr || !button->Widget().isVisible() || !button->Widget().isEnabled()) continue;
        if (isReturn ? button->Default() : button->Cancel()) {
            button->Push();
            return true;
        }
    }
    return false;
}

void Window::MousePressed(std::int64_t x, std::int64_t y) {
    // The coordinates are those of the content area, as ContentArea reports them.
    if (Handles(WindowEvent::MouseDown)) DispatchEvent(EventName("MouseDown"), [&] { return Event_MouseDown(x, y); });
}

void Window::UpdateTabOrder() {
    std::vector<QWidget*> order;
    // The empty parent name selects the controls at the top level of the window.
    AppendTabOrder("", order);
    // Each widget is chained to the next; the last is not linked back to the first.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Window::AppendTabOrder(std::string_view parent, std::vector<QWidget*>& order) const {
    std::vector<RectControl*> children;
    for (const auto& control : m_controls)
        if (auto* rect = dynamic_cast<RectControl*>(control.get()); rect != nullptr && rect->InitialParent() == parent)
            children.push_back(rect);
    // The stable sort keeps the order of adding among controls with equal TabIndex.
    std::stable_sort(children.begin(), children.end(),
                     [](const RectControl* a, const RectControl* b) { return a->TabIndex() < b->TabIndex(); });
    for (RectControl* child : children) {
        // A control joins the order only if it is a tab stop with a focusable widget. A named
        // group box's children are walked whether or not the box itself joins.
        if (child->TabStop() && child->Widget().focusPolicy() != Qt::NoFocus) order.push_back(&child->Widget());
        // A box never contains itself or a box around it, so this ends.
        if (dynamic_cast<GroupBox*>(child) != nullptr && !child->Name().empty()) AppendTabOrder(child->Name(), order);
    }
}

std::optional<PropertyType> Window::PropertyTypeOf(std::string_view name) const {
    // Only the window's own table is consulted; any other name has no type.
    return PropertyTypeIn(kWindowProperties, name);
}

void Window::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kWindowProperties, *this, name, value))
        throw RuntimeException("a window has no property '" + std::string(name) + "'");
}
