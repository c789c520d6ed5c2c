// Controls: the common vocabulary, placement in window coordinates (also
// inside a group box), visibility, focus and keyboard order.
#include "control.h"

#include <QGroupBox>
#include <QWidget>

#include <array>

#include "group_box.h"
#include "property_table.h"
#include "qt_color.h"
#include "runtime.h"
#include "window.h"

namespace {

// An entry with a null setter changes nothing here. Its declared type still lets a design read and
// step over the record's value.
constexpr std::array<Property<RectControl>, 19> kRectControlProperties{{
    {"Name", PropertyType::String, nullptr},
    {"Index", PropertyType::Integer, nullptr},
    {"Left", PropertyType::Integer, [](RectControl& o, const PropertyValue& v) { o.Left(AsInteger(v)); }},
    {"Top", PropertyType::Integer, [](RectControl& o, const PropertyValue& v) { o.Top(AsInteger(v)); }},
    {"Width", PropertyType::Integer, [](RectControl& o, const PropertyValue& v) { o.Width(AsInteger(v)); }},
    {"Height", PropertyType::Integer, [](RectControl& o, const PropertyValue& v) { o.Height(AsInteger(v)); }},
    {"LockLeft", PropertyType::Boolean, nullptr},
    {"LockTop", PropertyType::Boolean, nullptr},
    {"LockRight", PropertyType::Boolean, nullptr},
    {"LockBottom", PropertyType::Boolean, nullptr},
    {"TabIndex", PropertyType::Integer, [](RectControl& o, const PropertyValue& v) { o.TabIndex(AsInteger(v)); }},
    {"TabStop", PropertyType::Boolean, [](RectControl& o, const PropertyValue& v) { o.TabStop(AsBoolean(v)); }},
    {"TabPanelIndex", PropertyType::Integer, nullptr},
    {"InitialParent", PropertyType::String,
     [](RectControl& o, const PropertyValue& v) { o.InitialParent(AsString(v)); }},
    {"Tooltip", PropertyType::String, [](RectControl& o, const PropertyValue& v) { o.Tooltip(AsString(v)); }},
    {"Transparent", PropertyType::Boolean,
     [](RectControl& o, const PropertyValue& v) { o.Transparent(AsBoolean(v)); }},
    {"Enabled", PropertyType::Boolean, [](RectControl& o, const PropertyValue& v) { o.Enabled(AsBoolean(v)); }},
    {"Visible", PropertyType::Boolean, [](RectControl& o, const PropertyValue& v) { o.Visible(AsBoolean(v)); }},
    {"AllowAutoDeactivate", PropertyType::Boolean, nullptr},
}};

}  // namespace

Control::~Control() = default;

const std::string& Control::Name() const { return m_name; }

Window* Control::Owner() const { return m_window; }

// An unnamed control is named by its class in messages, so an unadded Canvas shows as "Canvas".
std::string Control::DesignName() const { return m_name.empty() ? std::string(ClassName()) : m_name; }

std::optional<PropertyType> Control::PropertyTypeOf(std::string_view) const { return std::nullopt; }

// The end of the SetProperty chain. It is reached only when no table of the class or its bases
// knew the name.
void Control::SetProperty(std::string_view name, const PropertyValue&) {
    throw RuntimeException("a " + std::string(ClassName()) + " has no property '" + std::string(name) + "'");
}

void Control::AttachTo(Window& window, std::string name) {
    // The window and name are set before Attached runs, so the hook can rely on Owner() and
    // Name().
    m_window = &window;
    m_name = std::move(name);
    Attached();
}

RectControl::RectControl(QWidget* widget) : m_widget(widget) {}

// Deleting through data() is a no-op when the widget was already destroyed, for instance together
// with a parent, because the QPointer is then null.
RectControl::~RectControl() { delete m_widget.data(); }

QWidget& RectControl::Widget() const { return *m_widget; }

std::int64_t RectControl::Left() const {
    CheckUIThread("RectControl.Left");
    return m_left;
}

void RectControl::Left(std::int64_t left) {
    CheckUIThread("RectControl.Left");
    // The stored value is the clamped one, so Left() reads back what was applied rather than what
    // was asked.
    m_left = ClampCoordinate(left);
    UpdateGeometry();
}

std::int64_t RectControl::Top() const {
    CheckUIThread("RectControl.Top");
    return m_top;
}

void RectControl::Top(std::int64_t top) {
    CheckUIThread("RectControl.Top");
    m_top = ClampCoordinate(top);
    UpdateGeometry();
}

std::int64_t RectControl::Width() const {
    CheckUIThread("RectControl.Width");
    return m_width;
}

void RectControl::Width(std::int64_t width) {
    CheckUIThread("RectControl.Width");
    m_width = ClampSize(width);
    UpdateGeometry();
}

std::int64_t RectControl::Height() const {
    CheckUIThread("RectControl.Height");
    return m_height;
}

void RectControl::Height(std::int64_t height) {
    CheckUIThread("RectControl.Height");
    m_height = ClampSize(height);
    UpdateGeometry();
}

bool RectControl::Visible() const {
    CheckUIThread("RectControl.Visible");
    return m_visible;
}

void RectControl::Visible(bool visible) {
    CheckUIThread("RectControl.Visible");
    // The flag is stored even without a parent; PlaceIn applies it once the widget has one.
    m_visible = visible;
    // A widget without a parent would show as a window of its own.
    if (m_widget->parentWidget() != nullptr) m_widget->setVisible(visible);
}

bool RectControl::Enabled() const {
    CheckUIThread("RectControl.Enabled");
    // WA_ForceDisabled reflects only the control's own setEnabled(false). A control that is
    // disabled because its group box is disabled still reads True.
    return !m_widget->testAttribute(Qt::WA_ForceDisabled);
}

void RectControl::Enabled(bool enabled) {
    CheckUIThread("RectControl.Enabled");
    m_widget->setEnabled(enabled);
}

bool RectControl::Transparent() const {
    CheckUIThread("RectControl.Transparent");
    return m_transparent;
}

void RectControl::Transparent(bool transparent) {
    CheckUIThread("RectControl.Transparent");
    m_transparent = transparent;
    // With auto-fill off, the widget paints no background of its own, so what lies beneath shows
    // through.
    m_widget->setAutoFillBackground(!transparent);
}

std::string RectControl::Tooltip() const {
    CheckUIThread("RectControl.Tooltip");
    return m_widget->toolTip().toStdString();
}

void RectControl::Tooltip(std::string_view text) {
    CheckUIThread("RectControl.Tooltip");
    m_widget->setToolTip(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::int64_t RectControl::TabIndex() const {
    CheckUIThread("RectControl.TabIndex");
    return m_tabIndex;
}

void RectControl::TabIndex(std::int64_t index) {
    CheckUIThread("RectControl.TabIndex");
    // The window reorders the tab chain only once it is constructed; see TabOrderChanged.
    m_tabIndex = index;
    TabOrderChanged();
}

bool RectControl::TabStop() const {
    CheckUIThread("RectControl.TabStop");
    return m_tabStop;
}

void RectControl::TabStop(bool tabStop) {
    CheckUIThread("RectControl.TabStop");
    m_tabStop = tabStop;
    // The focus policy is updated first, because TabStop decides between StrongFocus and
    // ClickFocus.
    UpdateFocusPolicy();
    TabOrderChanged();
}

void RectControl::SetFocus() {
    CheckUIThread("RectControl.SetFocus");
    // Derived controls may send the focus to an inner widget instead of the outer one.
    FocusTarget().setFocus(Qt::OtherFocusReason);
}

const std::string& RectControl::InitialParent() const {
    CheckUIThread("RectControl.InitialParent");
    return m_initialParent;
}

void RectControl::InitialParent(std::string_view groupBoxName) {
    CheckUIThread("RectControl.InitialParent");
    Window* window = Owner();
    // Before the control is added there is no window in which to find the box, so the name is only
    // recorded. Attached applies it later.
    if (window == nullptr) {
        m_initialParent = groupBoxName;
        return;
    }
    if (groupBoxName.empty()) {
        PlaceIn(window->Content());
    } else {
        QWidget& box = window->ControlAs<GroupBox>(groupBoxName).Widget();
        // Putting a box into itself, or into a box that it contains, would make a widget its own
        // ancestor.
        if (&box == m_widget || m_widget->isAncestorOf(&box))
            throw RuntimeException("'" + DesignName() + "' cannot be placed inside '" + std::string(groupBoxName) +
                                   "', which it contains");
        PlaceIn(box);
    }
    // The name is stored only after the move succeeds, so a throw leaves the previous parent
    // recorded.
    m_initialParent = groupBoxName;
    TabOrderChanged();
}

void RectControl::Attached() {
    const std::string parent = m_initialParent;
    // The recorded name is cleared first. If InitialParent then throws, the widget sits in the
    // content area and the recorded parent matches that.
    m_initialParent.clear();
    // The widget is always placed in the content area first, so it has a parent before any group
    // box is looked up.
    PlaceIn(Owner()->Content());
    if (!parent.empty()) InitialParent(parent);
    // The focus policy is applied here, not in the constructor, because CanTakeFocus is virtual
    // and only the finished object answers for its derived class.
    UpdateFocusPolicy();
}

void RectControl::PlaceIn(QWidget& parent) {
    // Reparenting hides a widget in Qt, which is why the control's own visibility is reapplied at
    // the end.
    m_widget->setParent(&parent);
    // A group box stays beneath the controls that lie in its frame, also
    // those created before it, so that they keep their clicks.
    if (qobject_cast<QGroupBox*>(m_widget) != nullptr) m_widget->lower();
    UpdateGeometry();
    m_widget->setVisible(m_visible);
}

void RectControl::UpdateGeometry() {
    // Left and Top are content coordinates, so the parent's offset in the content area is
    // subtracted. For example, a box at (100, 50) with a control at Left 120, Top 80 puts the
    // widget at (20, 30) inside the box.
    QPoint origin;
    QWidget* parent = m_widget->parentWidget();
    if (parent != nullptr && Owner() != nullptr && parent != &Owner()->Content())
        origin = parent->mapTo(&Owner()->Content(), QPoint(0, 0));
    m_widget->setGeometry(static_cast<int>(m_left) - origin.x(), static_cast<int>(m_top) - origin.y(),
                          static_cast<int>(m_width), static_cast<int>(m_height));
    GeometryChanged();
}

void RectControl::UpdateFocusPolicy() {
    // A control that cannot take the focus never gets it. Otherwise TabStop means tab and click
    // (StrongFocus), and no TabStop means click only.
    if (!CanTakeFocus())
        m_widget->setFocusPolicy(Qt::NoFocus);
    else
        m_widget->setFocusPolicy(m_tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RectControl::TabOrderChanged() {
    // Changes made while the window is not yet marked constructed do not reorder anything.
    if (Owner() != nullptr && Owner()->m_constructed) Owner()->UpdateTabOrder();
}

std::optional<PropertyType> RectControl::PropertyTypeOf(std::string_view name) const {
    return PropertyTypeIn(kRectControlProperties, name);
}

void RectControl::SetProperty(std::string_view name, const PropertyValue& value) {
    // The class's own table is tried first, then Control, which throws for an unknown name.
    if (!SetPropertyIn(kRectControlProperties, *this, name, value)) Control::SetProperty(name, value);
}
