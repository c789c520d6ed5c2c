// Canvas: a drawing area that shows its Backdrop picture.
#pragma once

#include <QPixmap>

#include <memory>

#include "control.h"
#include "event.h"

class Canvas : public RectControl {
public:
    static constexpr std::string_view kClassName = "Canvas";
    Canvas();

    // Drawn at the top-left corner at its logical size (its pixel size over
    // its device pixel ratio); nil shows nothing.
    std::shared_ptr<const QPixmap> Backdrop() const;
    void Backdrop(std::shared_ptr<const QPixmap> picture);
    bool AllowFocus() const;
    void AllowFocus(bool allow);

    Event<void(Canvas&)> MouseEnter{"MouseEnter"};
    Event<void(Canvas&)> MouseExit{"MouseExit"};
    // x, y within the canvas. Without a bound MouseDown a press goes on to
    // the window beneath.
    Event<bool(Canvas&, std::int64_t, std::int64_t)> MouseDown{"MouseDown"};

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

protected:
    bool CanTakeFocus() const override { return m_allowFocus; }

private:
    bool m_allowFocus = false;
};
