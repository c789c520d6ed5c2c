// PushButton on a QPushButton: MouseDown at the press, Action at the click.
#include "push_button.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include <array>

#include "property_table.h"
#include "runtime.h"

namespace {

// The press goes to the owner's MouseDown first. When that reports true, QPushButton never sees
// the press, so the button does not go down and gives no clicked.
class Button : public QPushButton {
public:
    explicit Button(PushButton& owner) : m_owner(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        if (m_owner.MouseDown.Raise(m_owner.DesignName(), m_owner, at.x(), at.y())) {
            event->accept();
            return;
        }
        QPushButton::mousePressEvent(event);
    }

private:
    PushButton& m_owner;
};

// This static_cast relies on Widget() being the Button that the constructor hands to TextControl.
QPushButton& ButtonOf(const PushButton& button) { return static_cast<QPushButton&>(button.Widget()); }

// Names are looked up ignoring case. MacButtonStyle has no setter, so its value is only kept
// through Keep and does not change the widget.
constexpr std::array<Property<PushButton>, 4> kPushButtonProperties{{
    {"MacButtonStyle", PropertyType::Integer, nullptr},
    {"Cancel", PropertyType::Boolean, [](PushButton& o, const PropertyValue& v) { o.Cancel(AsBoolean(v)); }},
    {"Caption", PropertyType::String, [](PushButton& o, const PropertyValue& v) { o.Caption(AsString(v)); }},
    {"Default", PropertyType::Boolean, [](PushButton& o, const PropertyValue& v) { o.Default(AsBoolean(v)); }},
}};

}  // namespace

PushButton::PushButton() : TextControl(new Button(*this)) {
    // With autoDefault off, focus does not make this button the default one; only Default() does.
    ButtonOf(*this).setAutoDefault(false);
    // clicked comes from a mouse click, from the keyboard and from click() in Push, so Action is
    // raised in each case. The connection goes with the widget.
    QObject::connect(&ButtonOf(*this), &QPushButton::clicked, &ButtonOf(*this),
                     [this] { Action.Raise(DesignName(), *this); });
}

std::string PushButton::Caption() const {
    CheckUIThread("PushButton.Caption");
    return ButtonOf(*this).text().toStdString();
}

void PushButton::Caption(std::string_view caption) {
    CheckUIThread("PushButton.Caption");
    ButtonOf(*this).setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    // The font is updated after the text changes because TextToFit returns this text.
    UpdateFont();
}

QString PushButton::TextToFit() const { return ButtonOf(*this).text(); }

// Margin and frame are taken off both sides. For example, a width of 100 with a margin of 6 and a
// frame of 2 leaves 100 - 2 * 8 = 84.
int PushButton::TextRoom() const {
    const QStyle& style = *ButtonOf(*this).style();
    return static_cast<int>(Width()) -
           2 * (style.pixelMetric(QStyle::PM_ButtonMargin) + style.pixelMetric(QStyle::PM_DefaultFrameWidth));
}

bool PushButton::Default() const {
    CheckUIThread("PushButton.Default");
    return ButtonOf(*this).isDefault();
}

void PushButton::Default(bool isDefault) {
    CheckUIThread("PushButton.Default");
    ButtonOf(*this).setDefault(isDefault);
}

bool PushButton::Cancel() const {
    CheckUIThread("PushButton.Cancel");
    return m_cancel;
}

void PushButton::Cancel(bool isCancel) {
    CheckUIThread("PushButton.Cancel");
    // The flag is only stored here; the widget itself carries no cancel state.
    m_cancel = isCancel;
}

void PushButton::Push() {
    CheckUIThread("PushButton.Push");
    ButtonOf(*this).click();
}

std::optional<PropertyType> PushButton::PropertyTypeOf(std::string_view name) const {
    if (auto type = PropertyTypeIn(kPushButtonProperties, name)) return type;
    return TextControl::PropertyTypeOf(name);
}

void PushButton::SetProperty(std::string_view name, const PropertyValue& value) {
    // Names not in this table go on to TextControl.
    if (!SetPropertyIn(kPushButtonProperties, *this, name, value)) TextControl::SetProperty(name, value);
}
