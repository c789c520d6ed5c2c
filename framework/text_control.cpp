// The font of text controls. Sizes are pixels, so that a designed text fits
// its designed rectangle whatever the screen's resolution.
#include "text_control.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

#include "property_table.h"
#include "runtime.h"

namespace {

// Pixel sizes above this are capped to it.
constexpr float kLargestFontSize = 1000;
// Fitting narrows the font from unstretched (100) in steps of kStretchStep while the stretch stays
// above this, so the stretches tried are 100, 96 and on down to 64.
constexpr int kNarrowestStretch = 60;
constexpr int kStretchStep = 4;

// The font properties shared by every text control; FontUnit is only stored, while each other
// setter rebuilds the font through UpdateFont.
constexpr std::array<Property<TextControl>, 6> kTextControlProperties{{
    {"FontName", PropertyType::String, [](TextControl& o, const PropertyValue& v) { o.FontName(AsString(v)); }},
    {"FontSize", PropertyType::Single, [](TextControl& o, const PropertyValue& v) { o.FontSize(AsSingle(v)); }},
    {"FontUnit", PropertyType::ByteEnumeration,
     [](TextControl& o, const PropertyValue& v) { o.FontUnit(AsByte(v)); }},
    {"Bold", PropertyType::Boolean, [](TextControl& o, const PropertyValue& v) { o.Bold(AsBoolean(v)); }},
    {"Italic", PropertyType::Boolean, [](TextControl& o, const PropertyValue& v) { o.Italic(AsBoolean(v)); }},
    {"Underline", PropertyType::Boolean, [](TextControl& o, const PropertyValue& v) { o.Underline(AsBoolean(v)); }},
}};

}  // namespace

// The font is built once here, so the widget starts from the application's font and the default
// flags.
TextControl::TextControl(QWidget* widget) : RectControl(widget) { UpdateFont(); }

const std::string& TextControl::FontName() const {
    CheckUIThread("TextControl.FontName");
    return m_fontName;
}

void TextControl::FontName(std::string_view name) {
    CheckUIThread("TextControl.FontName");
    m_fontName = name;
    UpdateFont();
}

float TextControl::FontSize() const {
    CheckUIThread("TextControl.FontSize");
    return m_fontSize;
}

void TextControl::FontSize(float size) {
    CheckUIThread("TextControl.FontSize");
    m_fontSize = size;
    UpdateFont();
}

std::uint8_t TextControl::FontUnit() const {
    CheckUIThread("TextControl.FontUnit");
    return m_fontUnit;
}

void TextControl::FontUnit(std::uint8_t unit) {
    CheckUIThread("TextControl.FontUnit");
    m_fontUnit = unit;
}

bool TextControl::Bold() const {
    CheckUIThread("TextControl.Bold");
    return m_bold;
}

void TextControl::Bold(bool bold) {
    CheckUIThread("TextControl.Bold");
    m_bold = bold;
    UpdateFont();
}

bool TextControl::Italic() const {
    CheckUIThread("TextControl.Italic");
    return m_italic;
}

void TextControl::Italic(bool italic) {
    CheckUIThread("TextControl.Italic");
    m_italic = italic;
    UpdateFont();
}

bool TextControl::Underline() const {
    CheckUIThread("TextControl.Underline");
    return m_underline;
}

void TextControl::Underline(bool underline) {
    CheckUIThread("TextControl.Underline");
    m_underline = underline;
    UpdateFont();
}

// Starts from the application's font each time, so no earlier setting lingers. An empty name or
// System, in any letter case, keeps the application's family. A size that is not finite or is
// below 1 keeps the application's size; otherwise it is capped at kLargestFontSize and rounded, so
// 12.5 becomes 13 pixels.
void TextControl::UpdateFont() {
    const bool system = m_fontName.empty() || EqualsIgnoringCase(m_fontName, "System");
    QFont font = QApplication::font();
    if (!system) font.setFamilies({QString::fromStdString(m_fontName)});
    if (std::isfinite(m_fontSize) && m_fontSize >= 1)
        font.setPixelSize(static_cast<int>(std::lround(std::min(m_fontSize, kLargestFontSize))));
    font.setBold(m_bold);
    font.setItalic(m_italic);
    font.setUnderline(m_underline);
    // With text and positive room, the stretch narrows until the rounded-up width fits: with room
    // 80 and text needing 92 unstretched, each narrower stretch is measured in turn until 80 or
    // less is reached. If none fits, the last tried, 64, stays.
    const QString text = TextToFit();
    const int room = TextRoom();
    if (!text.isEmpty() && room > 0) {
        for (int stretch = QFont::Unstretched; stretch > kNarrowestStretch; stretch -= kStretchStep) {
            font.setStretch(stretch);
            const QFontMetricsF metrics(font);
            // The bounding box counts the overhang of the last glyph.
            const qreal needed = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
            if (std::ceil(needed) <= room) break;
        }
    }
    Widget().setFont(font);
}

// This table is searched before RectControl's, so a name in both resolves here.
std::optional<PropertyType> TextControl::PropertyTypeOf(std::string_view name) const {
    if (auto type = PropertyTypeIn(kTextControlProperties, name)) return type;
    return RectControl::PropertyTypeOf(name);
}

void TextControl::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kTextControlProperties, *this, name, value)) RectControl::SetProperty(name, value);
}
