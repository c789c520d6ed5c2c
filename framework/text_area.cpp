// TextArea on a QTextEdit holding plain text.
#include "text_area.h"

#include <QMimeData>
#include <QTextEdit>

#include <algorithm>
#include <array>

#include "property_table.h"
#include "qt_color.h"
#include "runtime.h"
#include "text_alignment.h"

namespace {

// Every way data enters the area (a paste by key or menu, a middle click, a
// drop) passes here. The toolkit's own insertion reads past data that holds no
// format at all, as an empty X clipboard gives, so only text goes on to it.
class AreaEdit : public QTextEdit {
protected:
    // Refuses a null source and any source whose text is empty, including one that offers only
    // formats other than text; a refused paste or drop does nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return source != nullptr && !source->text().isEmpty();
    }

    // The same test guards the insertion itself, so a source that canInsertFromMimeData refuses
    // never reaches the toolkit's insertion, whichever path calls it.
    void insertFromMimeData(const QMimeData* source) override {
        if (canInsertFromMimeData(source)) QTextEdit::insertFromMimeData(source);
    }
};

QTextEdit& EditOf(const TextArea& area) { return static_cast<QTextEdit&>(area.Widget()); }

// CR LF must be replaced before a lone CR, or each CR LF would become two LFs: a CR LF b CR c
// becomes a LF b LF c.
QString WithLineFeeds(std::string_view text) {
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// Design properties this class handles itself, Value among them as the text; an entry with a null
// setter still has its type reported by PropertyTypeOf.
constexpr std::array<Property<TextArea>, 21> kTextAreaProperties{{
    {"BackgroundColor", PropertyType::Color, [](TextArea& o, const PropertyValue& v) { o.BackgroundColor(AsColor(v)); }},
    {"HasBorder", PropertyType::Boolean, [](TextArea& o, const PropertyValue& v) { o.HasBorder(AsBoolean(v)); }},
    {"Format", PropertyType::String, nullptr},
    {"TextColor", PropertyType::Color, [](TextArea& o, const PropertyValue& v) { o.TextColor(AsColor(v)); }},
    {"AllowFocusRing", PropertyType::Boolean, nullptr},
    {"Value", PropertyType::String, [](TextArea& o, const PropertyValue& v) { o.Text(AsString(v)); }},
    {"AllowTabs", PropertyType::Boolean, [](TextArea& o, const PropertyValue& v) { o.AllowTabs(AsBoolean(v)); }},
    {"TextAlignment", PropertyType::Integer,
     [](TextArea& o, const PropertyValue& v) { o.TextAlignment(AsInteger(v)); }},
    {"AllowSpellChecking", PropertyType::Boolean, nullptr},
    {"MaximumCharactersAllowed", PropertyType::Integer,
     [](TextArea& o, const PropertyValue& v) { o.MaximumCharactersAllowed(AsInteger(v)); }},
    {"ValidationMask", PropertyType::String, nullptr},
    {"ReadOnly", PropertyType::Boolean, [](TextArea& o, const PropertyValue& v) { o.ReadOnly(AsBoolean(v)); }},
    {"DataSource", PropertyType::String, nullptr},
    {"DataField", PropertyType::String, nullptr},
    {"Multiline", PropertyType::Boolean, [](TextArea& o, const PropertyValue& v) { o.Multiline(AsBoolean(v)); }},
    {"LineSpacing", PropertyType::Double, nullptr},
    {"LineHeight", PropertyType::Double, nullptr},
    {"HideSelection", PropertyType::Boolean, nullptr},
    {"HasHorizontalScrollbar", PropertyType::Boolean,
     [](TextArea& o, const PropertyValue& v) { o.HasHorizontalScrollbar(AsBoolean(v)); }},
    {"HasVerticalScrollbar", PropertyType::Boolean,
     [](TextArea& o, const PropertyValue& v) { o.HasVerticalScrollbar(AsBoolean(v)); }},
    {"AllowStyledText", PropertyType::Boolean, nullptr},
}};

}  // namespace

// Rich text is refused, so pasted or dropped markup arrives as plain text, and Tab moves the focus
// by default, so AllowTabs starts False. Every change of text, typed or set by code, runs
// EnforceMaximum; the edit is the connection's context, so the connection ends with the widget.
TextArea::TextArea() : TextControl(new AreaEdit) {
    EditOf(*this).setAcceptRichText(false);
    EditOf(*this).setTabChangesFocus(true);
    QObject::connect(&EditOf(*this), &QTextEdit::textChanged, &EditOf(*this), [this] { EnforceMaximum(); });
}

// The plain text as UTF-8, with line breaks as LF.
std::string TextArea::Text() const {
    CheckUIThread("TextArea.Text");
    return EditOf(*this).toPlainText().toStdString();
}

// Replacing the text fires textChanged, so a text longer than the limit is cut at once. The stored
// alignment is then applied again; m_alignment only ever holds a number HorizontalAlignment
// accepted, so this does not throw.
void TextArea::Text(std::string_view text) {
    CheckUIThread("TextArea.Text");
    EditOf(*this).setPlainText(WithLineFeeds(text));
    TextAlignment(m_alignment);
}

Color TextArea::TextColor() const {
    CheckUIThread("TextArea.TextColor");
    return m_textColor;
}

// Kept so the getter returns the colour as given; the palette's text role is set from it, with
// disabled text greyed.
void TextArea::TextColor(Color color) {
    CheckUIThread("TextArea.TextColor");
    m_textColor = color;
    SetTextColor(EditOf(*this), QPalette::Text, color, DisabledText::Greyed);
}

Color TextArea::BackgroundColor() const {
    CheckUIThread("TextArea.BackgroundColor");
    return m_backgroundColor;
}

void TextArea::BackgroundColor(Color color) {
    CheckUIThread("TextArea.BackgroundColor");
    m_backgroundColor = color;
    SetBaseColor(EditOf(*this), color);
}

std::int64_t TextArea::TextAlignment() const {
    CheckUIThread("TextArea.TextAlignment");
    return m_alignment;
}

// HorizontalAlignment throws on a number outside 0 to 3 before anything changes, so a bad value
// leaves the document and m_alignment as they were. The alignment goes into the document's default
// text option, not into one paragraph.
void TextArea::TextAlignment(std::int64_t alignment) {
    CheckUIThread("TextArea.TextAlignment");
    QTextDocument& document = *EditOf(*this).document();
    QTextOption option = document.defaultTextOption();
    option.setAlignment(HorizontalAlignment(alignment, DesignName()));
    document.setDefaultTextOption(option);
    m_alignment = alignment;
}

// Any frame shape other than NoFrame counts as a border.
bool TextArea::HasBorder() const {
    CheckUIThread("TextArea.HasBorder");
    return EditOf(*this).frameShape() != QFrame::NoFrame;
}

void TextArea::HasBorder(bool border) {
    CheckUIThread("TextArea.HasBorder");
    EditOf(*this).setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

bool TextArea::ReadOnly() const {
    CheckUIThread("TextArea.ReadOnly");
    return EditOf(*this).isReadOnly();
}

void TextArea::ReadOnly(bool readOnly) {
    CheckUIThread("TextArea.ReadOnly");
    EditOf(*this).setReadOnly(readOnly);
}

bool TextArea::Multiline() const {
    CheckUIThread("TextArea.Multiline");
    return m_multiline;
}

// False turns wrapping off, so a long line runs past the right edge; line feeds still break lines.
// The flag is kept for the getter.
void TextArea::Multiline(bool multiline) {
    CheckUIThread("TextArea.Multiline");
    m_multiline = multiline;
    EditOf(*this).setLineWrapMode(multiline ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

bool TextArea::HasHorizontalScrollbar() const {
    CheckUIThread("TextArea.HasHorizontalScrollbar");
    return m_horizontalScrollbar;
}

// True shows the bar only when the text overflows; False hides it always.
void TextArea::HasHorizontalScrollbar(bool has) {
    CheckUIThread("TextArea.HasHorizontalScrollbar");
    m_horizontalScrollbar = has;
    EditOf(*this).setHorizontalScrollBarPolicy(has ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TextArea::HasVerticalScrollbar() const {
    CheckUIThread("TextArea.HasVerticalScrollbar");
    return m_verticalScrollbar;
}

void TextArea::HasVerticalScrollbar(bool has) {
    CheckUIThread("TextArea.HasVerticalScrollbar");
    m_verticalScrollbar = has;
    EditOf(*this).setVerticalScrollBarPolicy(has ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// The inverse of tabChangesFocus: with tabs allowed, Tab types a tab character instead of moving
// the focus.
bool TextArea::AllowTabs() const {
    CheckUIThread("TextArea.AllowTabs");
    return !EditOf(*this).tabChangesFocus();
}

void TextArea::AllowTabs(bool allow) {
    CheckUIThread("TextArea.AllowTabs");
    EditOf(*this).setTabChangesFocus(!allow);
}

std::int64_t TextArea::MaximumCharactersAllowed() const {
    CheckUIThread("TextArea.MaximumCharactersAllowed");
    return m_maximumCharacters;
}

// A negative count is clamped to 0, which means no limit: -3 stores 0. Text already longer than a
// new limit is cut at once.
void TextArea::MaximumCharactersAllowed(std::int64_t count) {
    CheckUIThread("TextArea.MaximumCharactersAllowed");
    m_maximumCharacters = std::max<std::int64_t>(count, 0);
    EnforceMaximum();
}

// Cuts everything past the limit, counted in UTF-16 units of the plain text. With a limit of 5 and
// the text abcdefg, the cursor is placed at 5, selects to the end and removes fg. The removal
// fires textChanged, which comes back here and stops, since the length now equals the limit.
void TextArea::EnforceMaximum() {
    QTextEdit& edit = EditOf(*this);
    if (m_maximumCharacters == 0) return;
    const QString text = edit.toPlainText();
    if (text.size() <= m_maximumCharacters) return;
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(static_cast<int>(m_maximumCharacters));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// This table is searched before TextControl's, so a name in both resolves to this class's entry.
std::optional<PropertyType> TextArea::PropertyTypeOf(std::string_view name) const {
    if (auto type = PropertyTypeIn(kTextAreaProperties, name)) return type;
    return TextControl::PropertyTypeOf(name);
}

// TextControl is asked only when this table does not handle the name.
void TextArea::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kTextAreaProperties, *this, name, value)) TextControl::SetProperty(name, value);
}
