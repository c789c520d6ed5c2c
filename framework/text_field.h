// TextField: a one-line text entry with the KeyDown filter event.
#pragma once

#include "event.h"
#include "text_control.h"

class TextField : public TextControl {
public:
    static constexpr std::string_view kClassName = "TextField";
    TextField();

    std::string Text() const;                 // the design's Value
    void Text(std::string_view text);         // a read-only field shows it from its start
    Color TextColor() const;
    void TextColor(Color color);
    Color BackgroundColor() const;
    void BackgroundColor(Color color);
    std::int64_t TextAlignment() const;       // see enum TextAlignment
    void TextAlignment(std::int64_t alignment);
    bool HasBorder() const;
    void HasBorder(bool border);
    bool Password() const;
    void Password(bool password);
    bool ReadOnly() const;
    void ReadOnly(bool readOnly);
    std::string Hint() const;
    void Hint(std::string_view hint);
    std::int64_t MaximumCharactersAllowed() const;   // 0: no limit
    void MaximumCharactersAllowed(std::int64_t count);

    // Raised for every key typed into the field that has a key text (see
    // KeyText: the text the key types, or its key code's), before the field
    // sees it, once for each character of it; True for any swallows the key
    // and stops the raising, so that a key goes in whole or not at all. Keys
    // without one (Home, End ...) go to the field unasked; the shortcut of an
    // enabled menu entry (Ctrl+C with text selected) is the menu's and never
    // comes here, and an Alt chord (Alt+E; see IsAltChord) is a command that
    // types nothing and comes here neither. Text that enters otherwise
    // (paste, middle click, drop) is judged the same way (field_edit.h).
    Event<bool(TextField&, const std::string&)> KeyDown{"KeyDown"};

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

private:
    Color m_textColor{};
    Color m_backgroundColor{0xFFFFFF};
    std::int64_t m_alignment = 0;
    std::int64_t m_maximumCharacters = 0;
};
