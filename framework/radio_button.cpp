// RadioButton on a QRadioButton, exclusive among its siblings.
#include "radio_button.h"

#include <QRadioButton>
#include <QStyle>

#include <array>

#include "property_table.h"
#include "runtime.h"

namespace {

QRadioButton& RadioOf(const RadioButton& button) { return static_cast<QRadioButton&>(button.Widget()); }

constexpr std::array<Property<RadioButton>, 2> kRadioButtonProperties{{
    {"Caption", PropertyType::String, [](RadioButton& o, const PropertyValue& v) { o.Caption(AsString(v)); }},
    {"Value", PropertyType::Boolean, [](RadioButton& o, const PropertyValue& v) { o.Value(AsBoolean(v)); }},
}};

}  // namespace

RadioButton::RadioButton() : TextControl(new QRadioButton) {
    QObject::connect(&RadioOf(*this), &QRadioButton::clicked, &RadioOf(*this),
                     [this] { Action.Raise(DesignName(), *this); });
}

std::string RadioButton::Caption() const {
    CheckUIThread("RadioButton.Caption");
    return RadioOf(*this).text().toStdString();
}

void RadioButton::Caption(std::string_view caption) {
    CheckUIThread("RadioButton.Caption");
    RadioOf(*this).setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    UpdateFont();
}

QString RadioButton::TextToFit() const { return RadioOf(*this).text(); }

int RadioButton::TextRoom() const {
    const QStyle& style = *RadioOf(*this).style();
    return static_cast<int>(Width()) - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
           style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
}

bool RadioButton::Value() const {
    CheckUIThread("RadioButton.Value");
    return RadioOf(*this).isChecked();
}

void RadioButton::Value(bool selected) {
    CheckUIThread("RadioButton.Value");
    QRadioButton& radio = RadioOf(*this);
    // An exclusive button refuses to be unselected, so the exclusivity is lifted around it.
    const bool exclusive = radio.autoExclusive();
    if (!selected) radio.setAutoExclusive(false);
    radio.setChecked(selected);
    radio.setAutoExclusive(exclusive);
}

std::optional<PropertyType> RadioButton::PropertyTypeOf(std::string_view name) const {
    if (auto type = PropertyTypeIn(kRadioButtonProperties, name)) return type;
    return TextControl::PropertyTypeOf(name);
}

void RadioButton::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kRadioButtonProperties, *this, name, value)) TextControl::SetProperty(name, value);
}
