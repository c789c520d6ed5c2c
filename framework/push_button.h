// PushButton: Action on a completed click or the keyboard, MouseDown on the press.
#pragma once

#include "event.h"
#include "text_control.h"

class PushButton : public TextControl {
public:
    static constexpr std::string_view kClassName = "PushButton";
    PushButton();

    std::string Caption() const;
    void Caption(std::string_view caption);
    // Return reaching the window (taken by no control) pushes the first
    // visible, enabled Default button; Escape likewise the Cancel button.
    bool Default() const;
    void Default(bool isDefault);
    bool Cancel() const;
    void Cancel(bool isCancel);
    void Push();                              // as if clicked: raises Action

    Event<void(PushButton&)> Action{"Action"};
    // x, y within the button; raised when the button goes down, before its
    // release. True takes the press: the button does not go down.
    Event<bool(PushButton&, std::int64_t, std::int64_t)> MouseDown{"MouseDown"};

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    QString TextToFit() const override;
    int TextRoom() const override;

private:
    bool m_cancel = false;
};
