// Label on a QLabel: plain text; clicks pass through to what lies beneath.
#include "label.h"

#include <QLabel>

#include <array>

#include "property_table.h"
#include "qt_color.h"
#include "runtime.h"
#include "text_alignment.h"

namespace {

// Each row names a design property, its type and the setter it calls; the design's Value goes to
// Text, and DataSource and DataField carry no setter.
constexpr std::array<Property<Label>, 7> kLabelProperties{{
    {"Multiline", PropertyType::Boolean, [](Label& o, const PropertyValue& v) { o.Multiline(AsBoolean(v)); }},
    {"Selectable", PropertyType::Boolean, [](Label& o, const PropertyValue& v) { o.Selectable(AsBoolean(v)); }},
    {"TextAlignment", PropertyType::Integer, [](Label& o, const PropertyValue& v) { o.TextAlignment(AsInteger(v)); }},
    {"TextColor", PropertyType::Color, [](Label& o, const PropertyValue& v) { o.TextColor(AsColor(v)); }},
    {"Value", PropertyType::String, [](Label& o, const PropertyValue& v) { o.Text(AsString(v)); }},
    {"DataSource", PropertyType::String, nullptr},
    {"DataField", PropertyType::String, nullptr},
}};

// The constructor hands TextControl a new QLabel, so this cast holds for every Label.
QLabel& LabelOf(const Label& label) { return static_cast<QLabel&>(label.Widget()); }

// The vertical part follows word wrap: a wrapped label keeps its text at the top, a single line is
// centred vertically; so Multiline has to align again after it changes wrapping.
void Align(QLabel& label, std::int64_t alignment, const std::string& name) {
    const Qt::Alignment vertical = label.wordWrap() ? Qt::AlignTop : Qt::AlignVCenter;
    label.setAlignment(HorizontalAlignment(alignment, name) | vertical);
}

}  // namespace

// Plain text shows any markup in the text literally, and transparency to the mouse lets presses go
// to what lies beneath until Selectable turns it off.
Label::Label() : TextControl(new QLabel) {
    LabelOf(*this).setTextFormat(Qt::PlainText);
    LabelOf(*this).setAttribute(Qt::WA_TransparentForMouseEvents);
    Align(LabelOf(*this), m_alignment, DesignName());
}

std::string Label::Text() const {
    CheckUIThread("Label.Text");
    return LabelOf(*this).text().toStdString();
}

// UpdateFont runs after the new text is set, since TextToFit reads the text back from the QLabel.
void Label::Text(std::string_view text) {
    CheckUIThread("Label.Text");
    LabelOf(*this).setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    UpdateFont();
}

// A wrapped label offers no text to fit; a single-line label offers its whole text.
QString Label::TextToFit() const { return Multiline() ? QString() : LabelOf(*this).text(); }

Color Label::TextColor() const {
    CheckUIThread("Label.TextColor");
    return m_textColor;
}

// The colour is kept in m_textColor, which the getter returns, and painted on the WindowText role.
void Label::TextColor(Color color) {
    CheckUIThread("Label.TextColor");
    m_textColor = color;
    SetTextColor(LabelOf(*this), QPalette::WindowText, color, DisabledText::AsDesigned);
}

std::int64_t Label::TextAlignment() const {
    CheckUIThread("Label.TextAlignment");
    return m_alignment;
}

// Align runs before the value is stored, so an alignment that Align rejects by throwing leaves
// m_alignment as it was.
void Label::TextAlignment(std::int64_t alignment) {
    CheckUIThread("Label.TextAlignment");
    Align(LabelOf(*this), alignment, DesignName());
    m_alignment = alignment;
}

bool Label::Multiline() const {
    CheckUIThread("Label.Multiline");
    return LabelOf(*this).wordWrap();
}

void Label::Multiline(bool multiline) {
    CheckUIThread("Label.Multiline");
    LabelOf(*this).setWordWrap(multiline);
    Align(LabelOf(*this), m_alignment, DesignName());
    UpdateFont();
}

bool Label::Selectable() const {
    return LabelOf(*this).textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
}

// Both settings change together: a selectable label has to receive the mouse to select, and one
// that is not goes back to passing presses through.
void Label::Selectable(bool selectable) {
    CheckUIThread("Label.Selectable");
    LabelOf(*this).setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    LabelOf(*this).setAttribute(Qt::WA_TransparentForMouseEvents, !selectable);
}

// The label's own table is searched first; any other name goes to TextControl.
std::optional<PropertyType> Label::PropertyTypeOf(std::string_view name) const {
    if (auto type = PropertyTypeIn(kLabelProperties, name)) return type;
    return TextControl::PropertyTypeOf(name);
}

// When SetPropertyIn does not take the name from the label's table, TextControl handles it.
void Label::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kLabelProperties, *this, name, value)) TextControl::SetProperty(name, value);
}
