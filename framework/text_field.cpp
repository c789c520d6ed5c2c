// TextField on the line edit of field_edit.h. A read-only field shows its text
// from the start, and all of it as its tool tip when it is cut, unless the
// design gives a tool tip.
#include "text_field.h"

#include <algorithm>
#include <array>

#include "field_edit.h"
#include "property_table.h"
#include "qt_color.h"
#include "runtime.h"
#include "text_alignment.h"

namespace {

// The line edit's maximum length when there is no limit. MaximumCharactersAllowed maps 0, and any
// count of this or more, to this value.
constexpr int kNoLimit = 32767;

// The static_cast holds only because the widget handed to TextControl in the constructor is the
// FieldEdit, used here as a QLineEdit.
QLineEdit& EditOf(const TextField& field) { return static_cast<QLineEdit&>(field.Widget()); }

// The toolkit leaves the cursor after the text, and so shows the tail of a
// text too long for the field. A read-only field is read, not typed into: it
// shows the start, the sign and the leading digits. An editable field keeps
// the cursor at the end, where the user goes on typing.
void ShowStartIfReadOnly(QLineEdit& edit) {
    // An editable field is left alone. Text and ReadOnly both call this, so either order of
    // setting the two ends with the start in view.
    if (edit.isReadOnly()) edit.setCursorPosition(0);
}

// Entries with a null setter still report their type through PropertyTypeOf. The design's Value is
// stored through Text. Names not listed here fall through to TextControl.
constexpr std::array<Property<TextField>, 16> kTextFieldProperties{{
    {"BackgroundColor", PropertyType::Color,
     [](TextField& o, const PropertyValue& v) { o.BackgroundColor(AsColor(v)); }},
    {"HasBorder", PropertyType::Boolean, [](TextField& o, const PropertyValue& v) { o.HasBorder(AsBoolean(v)); }},
    {"Format", PropertyType::String, nullptr},
    {"Password", PropertyType::Boolean, [](TextField& o, const PropertyValue& v) { o.Password(AsBoolean(v)); }},
    {"TextColor", PropertyType::Color, [](TextField& o, const PropertyValue& v) { o.TextColor(AsColor(v)); }},
    {"AllowFocusRing", PropertyType::Boolean, nullptr},
    {"Hint", PropertyType::String, [](TextField& o, const PropertyValue& v) { o.Hint(AsString(v)); }},
    {"Value", PropertyType::String, [](TextField& o, const PropertyValue& v) { o.Text(AsString(v)); }},
    {"AllowTabs", PropertyType::Boolean, nullptr},
    {"TextAlignment", PropertyType::Integer,
     [](TextField& o, const PropertyValue& v) { o.TextAlignment(AsInteger(v)); }},
    {"AllowSpellChecking", PropertyType::Boolean, nullptr},
    {"MaximumCharactersAllowed", PropertyType::Integer,
     [](TextField& o, const PropertyValue& v) { o.MaximumCharactersAllowed(AsInteger(v)); }},
    {"ValidationMask", PropertyType::String, nullptr},
    {"ReadOnly", PropertyType::Boolean, [](TextField& o, const PropertyValue& v) { o.ReadOnly(AsBoolean(v)); }},
    {"DataSource", PropertyType::String, nullptr},
    {"DataField", PropertyType::String, nullptr},
}};

}  // namespace

// The edit is built with a reference to this field before the TextControl base exists. TextField's
// own members are not yet initialised while the edit is being made.
TextField::TextField() : TextControl(new FieldEdit(*this)) {}

std::string TextField::Text() const {
    CheckUIThread("TextField.Text");
    // QString::toStdString yields UTF-8, the same encoding Text(std::string_view) reads.
    return EditOf(*this).text().toStdString();
}

void TextField::Text(std::string_view text) {
    CheckUIThread("TextField.Text");
    // The explicit size means the view needs no terminating null, and the text is read exactly as
    // long as the view.
    EditOf(*this).setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    ShowStartIfReadOnly(EditOf(*this));
}

Color TextField::TextColor() const {
    CheckUIThread("TextField.TextColor");
    // The stored colour is returned, not one read back from the palette.
    return m_textColor;
}

void TextField::TextColor(Color color) {
    CheckUIThread("TextField.TextColor");
    m_textColor = color;
    SetTextColor(EditOf(*this), QPalette::Text, color, DisabledText::Greyed);
}

Color TextField::BackgroundColor() const {
    CheckUIThread("TextField.BackgroundColor");
    return m_backgroundColor;
}

void TextField::BackgroundColor(Color color) {
    CheckUIThread("TextField.BackgroundColor");
    // m_backgroundColor starts as 0xFFFFFF, as declared in the header.
    m_backgroundColor = color;
    SetBaseColor(EditOf(*this), color);
}

std::int64_t TextField::TextAlignment() const {
    CheckUIThread("TextField.TextAlignment");
    return m_alignment;
}

void TextField::TextAlignment(std::int64_t alignment) {
    CheckUIThread("TextField.TextAlignment");
    // The widget is set before m_alignment is stored. If HorizontalAlignment throws, the stored
    // value keeps its old setting. DesignName is passed along with the value.
    EditOf(*this).setAlignment(HorizontalAlignment(alignment, DesignName()) | Qt::AlignVCenter);
    m_alignment = alignment;
}

bool TextField::HasBorder() const {
    CheckUIThread("TextField.HasBorder");
    // The border, Password, ReadOnly and Hint states are read back from the widget; no copy of
    // them is kept.
    return EditOf(*this).hasFrame();
}

void TextField::HasBorder(bool border) {
    CheckUIThread("TextField.HasBorder");
    EditOf(*this).setFrame(border);
}

bool TextField::Password() const {
    CheckUIThread("TextField.Password");
    return EditOf(*this).echoMode() == QLineEdit::Password;
}

void TextField::Password(bool password) {
    CheckUIThread("TextField.Password");
    EditOf(*this).setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

bool TextField::ReadOnly() const {
    CheckUIThread("TextField.ReadOnly");
    return EditOf(*this).isReadOnly();
}

void TextField::ReadOnly(bool readOnly) {
    CheckUIThread("TextField.ReadOnly");
    EditOf(*this).setReadOnly(readOnly);
    // Turning read-only on scrolls a long text back to its start.
    ShowStartIfReadOnly(EditOf(*this));
}

std::string TextField::Hint() const {
    CheckUIThread("TextField.Hint");
    return EditOf(*this).placeholderText().toStdString();
}

void TextField::Hint(std::string_view hint) {
    CheckUIThread("TextField.Hint");
    EditOf(*this).setPlaceholderText(QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
}

std::int64_t TextField::MaximumCharactersAllowed() const {
    CheckUIThread("TextField.MaximumCharactersAllowed");
    return m_maximumCharacters;
}

void TextField::MaximumCharactersAllowed(std::int64_t count) {
    CheckUIThread("TextField.MaximumCharactersAllowed");
    // Negative counts become 0, meaning no limit. For example, -5 is stored as 0 and the edit gets
    // 32767; 40000 is stored, but the edit also gets 32767; 10 gives the edit 10. The getter
    // returns the stored count, not the edit's length.
    m_maximumCharacters = std::max<std::int64_t>(count, 0);
    const bool limited = m_maximumCharacters > 0 && m_maximumCharacters < kNoLimit;
    EditOf(*this).setMaxLength(limited ? static_cast<int>(m_maximumCharacters) : kNoLimit);
}

std::optional<PropertyType> TextField::PropertyTypeOf(std::string_view name) const {
    // The field's own table is searched first, then TextControl's properties.
    if (auto type = PropertyTypeIn(kTextFieldProperties, name)) return type;
    return TextControl::PropertyTypeOf(name);
}

void TextField::SetProperty(std::string_view name, const PropertyValue& value) {
    // A name SetPropertyIn does not find here goes on to TextControl.
    if (!SetPropertyIn(kTextFieldProperties, *this, name, value)) TextControl::SetProperty(name, value);
}
