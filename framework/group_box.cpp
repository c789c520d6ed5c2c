// GroupBox on a QGroupBox; presses that no child takes reach MouseDown or the window.
#include "group_box.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QRadioButton>

#include <array>

#include "mouse_down.h"
#include "property_table.h"
#include "runtime.h"

namespace {

// The widget behind each GroupBox; it only stores the owner reference and uses it when a press
// arrives.
class Frame : public QGroupBox {
public:
    explicit Frame(GroupBox& owner) : m_owner(owner) {}

protected:
    // Only presses on the frame itself come here; every press goes to RaiseMouseDownOrPassOn with
    // the owning GroupBox.
    void mousePressEvent(QMouseEvent* event) override { RaiseMouseDownOrPassOn(m_owner, *event); }

private:
    GroupBox& m_owner;
};

// Widget is always the Frame the constructor made, so the downcast holds.
QGroupBox& BoxOf(const GroupBox& box) { return static_cast<QGroupBox&>(box.Widget()); }

// Caption is the only property declared here; every other name falls through to TextControl.
constexpr std::array<Property<GroupBox>, 1> kGroupBoxProperties{{
    {"Caption", PropertyType::String, [](GroupBox& o, const PropertyValue& v) { o.Caption(AsString(v)); }},
}};

}  // namespace

// The Frame keeps a reference to the box still being built and reads it only later, when events
// come.
GroupBox::GroupBox() : TextControl(new Frame(*this)) {}

std::string GroupBox::Caption() const {
    CheckUIThread("GroupBox.Caption");
    return BoxOf(*this).title().toStdString();
}

void GroupBox::Caption(std::string_view caption) {
    CheckUIThread("GroupBox.Caption");
    BoxOf(*this).setTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

// Whatever lies within the frame counts, child or not, in the window's keyboard order.
QWidget& GroupBox::FocusTarget() const {
    QWidget& box = Widget();
    const QWidget* window = box.window();
    // The frame's rectangle in window coordinates, so that widgets under any parent can be
    // compared with it.
    const QRect frame(box.mapTo(window, QPoint(0, 0)), box.size());
    QWidget* first = nullptr;
    // One full turn of the window's focus chain, ending when it comes back to the window.
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        const bool takesFocus =
            widget != &box && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
        // A widget counts only when its whole rectangle lies inside the frame; one that merely
        // overlaps is skipped.
        if (!takesFocus || !frame.contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))) continue;
        // A checked radio button wins at once, even over a widget found earlier in the chain.
        if (auto* radio = qobject_cast<QRadioButton*>(widget); radio != nullptr && radio->isChecked()) return *radio;
        if (first == nullptr) first = widget;
    }
    return first != nullptr ? *first : box;
}

std::optional<PropertyType> GroupBox::PropertyTypeOf(std::string_view name) const {
    // The box's own table is consulted first, then TextControl's.
    if (auto type = PropertyTypeIn(kGroupBoxProperties, name)) return type;
    return TextControl::PropertyTypeOf(name);
}

void GroupBox::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kGroupBoxProperties, *this, name, value)) TextControl::SetProperty(name, value);
}
