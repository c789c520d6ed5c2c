// The font of the controls that show text: FontName ("System" is the
// platform's user-interface font), FontSize in pixels whatever FontUnit says
// (0 the default size), Bold, Italic, Underline. A one-line text wider than
// its room is drawn condensed, so that no glyph is cut off.
#pragma once

#include <cstdint>
#include <string>

#include <QString>

#include "control.h"

class TextControl : public RectControl {
public:
    const std::string& FontName() const;
    void FontName(std::string_view name);
    float FontSize() const;
    void FontSize(float size);
    std::uint8_t FontUnit() const;
    void FontUnit(std::uint8_t unit);
    bool Bold() const;
    void Bold(bool bold);
    bool Italic() const;
    void Italic(bool italic);
    bool Underline() const;
    void Underline(bool underline);

    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    explicit TextControl(QWidget* widget);
    // The one-line text that must fit, and the pixels it has; none by default.
    virtual QString TextToFit() const { return {}; }
    virtual int TextRoom() const { return static_cast<int>(Width()); }
    // Sets the font again, condensed as far as the text needs.
    void UpdateFont();

private:
    void GeometryChanged() override { UpdateFont(); }

    std::string m_fontName = "System";
    float m_fontSize = 0;
    std::uint8_t m_fontUnit = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
};

// TextAlignment of labels and text fields: 0 the default (left), 1 left, 2 centred, 3 right.
enum class TextAlignment : std::int64_t { Default = 0, Left = 1, Center = 2, Right = 3 };
