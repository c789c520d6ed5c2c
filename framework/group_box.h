// GroupBox: a titled frame; the controls that name it in InitialParent are its
// children, hidden with it. It stays beneath the window's other controls.
// Controls may also lie in its frame while belonging to the window.
#pragma once

#include "event.h"
#include "text_control.h"

class GroupBox : public TextControl {
public:
    static constexpr std::string_view kClassName = "GroupBox";
    GroupBox();

    std::string Caption() const;
    void Caption(std::string_view caption);

    // x, y within the box; a press in the box that no child takes.
    Event<bool(GroupBox&, std::int64_t, std::int64_t)> MouseDown{"MouseDown"};

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    bool CanTakeFocus() const override { return false; }
    // A frame shows no focus and takes no keys: given the focus, it hands it
    // to the first control in its frame that can take it, a selected radio
    // button before any other, and keeps it only when there is none.
    QWidget& FocusTarget() const override;
};
