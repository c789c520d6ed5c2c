// The bases of the controls a window holds by name: Control (name and window)
// and RectControl (a control drawn as a toolkit widget in the window's content).
#pragma once

#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "design.h"
#include "exceptions.h"

class QWidget;
class Window;

class Control : public Designable {
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The name under which its window holds it; empty before it is added.
    const std::string& Name() const;
    // The window that holds it; nil before it is added.
    Window* Owner() const;

    std::string DesignName() const override;
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    Control() = default;
    // Runs once, when the window takes the control (Window::AddControl).
    virtual void Attached() {}

private:
    friend class Window;
    void AttachTo(Window& window, std::string name);

    std::string m_name;
    Window* m_window = nullptr;
};

// A control with a widget. Left, Top, Width and Height are pixels of the
// window's content area, also for a control inside a group box.
class RectControl : public Control {
public:
    ~RectControl() override;

    // Position and size
    std::int64_t Left() const;
    void Left(std::int64_t left);
    std::int64_t Top() const;
    void Top(std::int64_t top);
    std::int64_t Width() const;
    void Width(std::int64_t width);
    std::int64_t Height() const;
    void Height(std::int64_t height);

    // State. Visible is the control's own flag: a control in a hidden group
    // box is not seen, yet keeps Visible True.
    bool Visible() const;
    void Visible(bool visible);
    bool Enabled() const;
    void Enabled(bool enabled);
    bool Transparent() const;
    void Transparent(bool transparent);
    std::string Tooltip() const;
    void Tooltip(std::string_view text);

    // Keyboard order: the TabStop controls by TabIndex, a group box's
    // controls in the box's place, ordered by their own TabIndex.
    std::int64_t TabIndex() const;
    void TabIndex(std::int64_t index);
    bool TabStop() const;
    void TabStop(bool tabStop);
    void SetFocus();

    // The group box that contains the control, by name; empty for the window.
    const std::string& InitialParent() const;
    void InitialParent(std::string_view groupBoxName);

    // The toolkit widget, for the framework's own use and for tests.
    QWidget& Widget() const;

    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    // Takes ownership of the widget, which has no parent yet.
    explicit RectControl(QWidget* widget);
    // Whether the control can take the keyboard focus at all.
    virtual bool CanTakeFocus() const { return true; }
    // Where SetFocus puts the keyboard focus.
    virtual QWidget& FocusTarget() const { return Widget(); }
    // Applies the focus policy after a change of TabStop or CanTakeFocus.
    void UpdateFocusPolicy();
    // Runs after a change of position or size.
    virtual void GeometryChanged() {}

private:
    void Attached() override;
    void PlaceIn(QWidget& parent);
    void UpdateGeometry();
    void TabOrderChanged();

    QPointer<QWidget> m_widget;
    std::int64_t m_left = 0;
    std::int64_t m_top = 0;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    bool m_visible = true;
    bool m_transparent = false;
    std::int64_t m_tabIndex = 0;
    bool m_tabStop = true;
    std::string m_initialParent;
};

// Throws IllegalCastException unless the control is a C; the one class check of the framework.
template <class C>
C& CheckedCast(Control& control) {
    if (auto* cast = dynamic_cast<C*>(&control)) return *cast;
    throw IllegalCastException(control.Name(), std::string(C::kClassName));
}
