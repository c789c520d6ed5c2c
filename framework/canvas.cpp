// Canvas on a plain widget that paints its backdrop; without a MouseDown
// handler a press goes on to the window beneath.
#include "canvas.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <array>

#include "mouse_down.h"
#include "property_table.h"
#include "runtime.h"

namespace {

class Surface : public QWidget {
public:
    explicit Surface(Canvas& owner) : m_owner(owner) {}

    std::shared_ptr<const QPixmap> backdrop;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!backdrop) return;
        QPainter painter(this);
        // Only a picture whose device pixel ratio is not the screen's is
        // scaled (a twice-sized picture on a plain screen); a picture of the
        // screen's own ratio is copied pixel for pixel either way.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, *backdrop);
    }
    void enterEvent(QEnterEvent*) override { m_owner.MouseEnter.Raise(m_owner.DesignName(), m_owner); }
    void leaveEvent(QEvent*) override { m_owner.MouseExit.Raise(m_owner.DesignName(), m_owner); }
    void mousePressEvent(QMouseEvent* event) override { RaiseMouseDownOrPassOn(m_owner, *event); }

private:
    Canvas& m_owner;
};

Surface& SurfaceOf(const Canvas& canvas) { return static_cast<Surface&>(canvas.Widget()); }

constexpr std::array<Property<Canvas>, 4> kCanvasProperties{{
    {"AllowFocusRing", PropertyType::Boolean, nullptr},
    {"AllowFocus", PropertyType::Boolean, [](Canvas& o, const PropertyValue& v) { o.AllowFocus(AsBoolean(v)); }},
    {"AllowTabs", PropertyType::Boolean, nullptr},
    {"DoubleBuffer", PropertyType::Boolean, nullptr},
}};

}  // namespace

Canvas::Canvas() : RectControl(new Surface(*this)) {}

std::shared_ptr<const QPixmap> Canvas::Backdrop() const {
    CheckUIThread("Canvas.Backdrop");
    return SurfaceOf(*this).backdrop;
}

void Canvas::Backdrop(std::shared_ptr<const QPixmap> picture) {
    CheckUIThread("Canvas.Backdrop");
    SurfaceOf(*this).backdrop = std::move(picture);
    SurfaceOf(*this).update();
}

bool Canvas::AllowFocus() const {
    CheckUIThread("Canvas.AllowFocus");
    return m_allowFocus;
}

void Canvas::AllowFocus(bool allow) {
    CheckUIThread("Canvas.AllowFocus");
    m_allowFocus = allow;
    UpdateFocusPolicy();
}

std::optional<PropertyType> Canvas::PropertyTypeOf(std::string_view name) const {
    if (auto type = PropertyTypeIn(kCanvasProperties, name)) return type;
    return RectControl::PropertyTypeOf(name);
}

void Canvas::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kCanvasProperties, *this, name, value)) RectControl::SetProperty(name, value);
}
