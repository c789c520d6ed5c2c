// Separator on a QFrame line that turns with its rectangle.
#include "separator.h"

#include <QFrame>
#include <QResizeEvent>

namespace {

class Line : public QFrame {
public:
    Line() {
        setFrameShadow(QFrame::Sunken);
        setFrameShape(QFrame::HLine);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        setFrameShape(width() >= height() ? QFrame::HLine : QFrame::VLine);
        QFrame::resizeEvent(event);
    }
};

}  // namespace

Separator::Separator() : RectControl(new Line) {}
