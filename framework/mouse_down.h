// The press of a mouse button on a control that raises MouseDown.
#pragma once

#include <QMouseEvent>

// Raises the control's MouseDown at the press; without a bound handler the
// press goes on to what lies beneath, the window or a group box.
template <class Owner>
void RaiseMouseDownOrPassOn(Owner& owner, QMouseEvent& event) {
    if (!owner.MouseDown.IsBound()) {
        event.ignore();
        return;
    }
    const QPoint at = event.position().toPoint();
    owner.MouseDown.Raise(owner.DesignName(), owner, at.x(), at.y());
    event.accept();
}
