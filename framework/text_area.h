// TextArea: a block of editable text.
#pragma once

#include "text_control.h"

class TextArea : public TextControl {
public:
    static constexpr std::string_view kClassName = "TextArea";
    TextArea();

    // Line breaks are CR LF, CR or LF on the way in, LF on the way out.
    std::string Text() const;                 // the design's Value
    void Text(std::string_view text);
    Color TextColor() const;
    void TextColor(Color color);
    Color BackgroundColor() const;
    void BackgroundColor(Color color);
    std::int64_t TextAlignment() const;       // see enum TextAlignment
    void TextAlignment(std::int64_t alignment);
    bool HasBorder() const;
    void HasBorder(bool border);
    bool ReadOnly() const;
    void ReadOnly(bool readOnly);
    bool Multiline() const;                   // False: no wrapping
    void Multiline(bool multiline);
    bool HasHorizontalScrollbar() const;
    void HasHorizontalScrollbar(bool has);
    bool HasVerticalScrollbar() const;
    void HasVerticalScrollbar(bool has);
    bool AllowTabs() const;                   // False: Tab moves the focus
    void AllowTabs(bool allow);
    std::int64_t MaximumCharactersAllowed() const;   // 0: no limit
    void MaximumCharactersAllowed(std::int64_t count);

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

private:
    void EnforceMaximum();

    Color m_textColor{};
    Color m_backgroundColor{0xFFFFFF};
    std::int64_t m_alignment = 0;
    bool m_multiline = true;
    bool m_horizontalScrollbar = true;
    bool m_verticalScrollbar = true;
    std::int64_t m_maximumCharacters = 0;
};
