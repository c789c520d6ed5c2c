// RadioButton: selected alone among the radio buttons of the same parent.
#pragma once

#include "event.h"
#include "text_control.h"

class RadioButton : public TextControl {
public:
    static constexpr std::string_view kClassName = "RadioButton";
    RadioButton();

    std::string Caption() const;
    void Caption(std::string_view caption);
    // Selecting one unselects the others; False unselects even the selected one.
    bool Value() const;
    void Value(bool selected);

    // A user's click or key, also on the selected button; never a change made by code.
    Event<void(RadioButton&)> Action{"Action"};

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    QString TextToFit() const override;
    int TextRoom() const override;
};
