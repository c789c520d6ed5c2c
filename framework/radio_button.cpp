// RadioButton on a QRadioButton, exclusive among its siblings.
#include "radio_button.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <array>

#include "property_table.h"
#include "runtime.h"

namespace {

class Radio : public QRadioButton {
protected:
    // The focus shows however it came: also when the program moved it here,
    // not only after the Tab key, so that the user sees where keys will go.
    void initStyleOption(QStyleOptionButton* option) const override {
        QRadioButton::initStyleOption(option);
        if (hasFocus()) option->state |= QStyle::State_KeyboardFocusChange;
    }

    // The arrow keys choose the next or the previous button of the group, as a
    // click on it would, going round at either end.
    void keyPressEvent(QKeyEvent* event) override {
        const bool forward = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        const bool backward = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up;
        QRadioButton* next = (forward || backward) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                                 ? Neighbour(forward)
                                 : nullptr;
        if (next == nullptr) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        next->click();
        event->accept();
    }

private:
    // The buttons that share this one's parent, in keyboard order after it.
    QRadioButton* Neighbour(bool forward) const {
        QRadioButton* first = nullptr;
        QRadioButton* last = nullptr;
        for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
            auto* radio = qobject_cast<QRadioButton*>(widget);
            if (radio == nullptr || radio->parentWidget() != parentWidget() || !radio->isVisible() ||
                !radio->isEnabled())
                continue;
            if (first == nullptr) first = radio;
            last = radio;
        }
        return forward ? first : last;
    }
};

QRadioButton& RadioOf(const RadioButton& button) { return static_cast<QRadioButton&>(button.Widget()); }

constexpr std::array<Property<RadioButton>, 2> kRadioButtonProperties{{
    {"Caption", PropertyType::String, [](RadioButton& o, const PropertyValue& v) { o.Caption(AsString(v)); }},
    {"Value", PropertyType::Boolean, [](RadioButton& o, const PropertyValue& v) { o.Value(AsBoolean(v)); }},
}};

}  // namespace

RadioButton::RadioButton() : TextControl(new Radio) {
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
