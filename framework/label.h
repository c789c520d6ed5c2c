// Label: a line or block of text; presses on it go to what lies beneath.
#pragma once

#include "text_control.h"

class Label : public TextControl {
public:
    static constexpr std::string_view kClassName = "Label";
    Label();

    std::string Text() const;                 // the design's Value
    void Text(std::string_view text);
    Color TextColor() const;
    void TextColor(Color color);
    std::int64_t TextAlignment() const;       // see enum TextAlignment
    void TextAlignment(std::int64_t alignment);
    bool Multiline() const;
    void Multiline(bool multiline);
    bool Selectable() const;
    void Selectable(bool selectable);

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    bool CanTakeFocus() const override { return false; }
    QString TextToFit() const override;

private:
    Color m_textColor{};
    std::int64_t m_alignment = 0;
};
