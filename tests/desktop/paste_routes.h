// The ways a user pastes into a text control on X, each taken through the X
// server: the paste keys, the context menu's Paste chosen with the mouse, and
// a middle click, which pastes the PRIMARY selection.
#pragma once

#include <string>

#include "x_selection.h"

class QWidget;

enum class PasteRoute { ControlV, ShiftInsert, ContextMenu, MiddleClick };

inline constexpr PasteRoute kPasteRoutes[] = {PasteRoute::ControlV, PasteRoute::ShiftInsert, PasteRoute::ContextMenu,
                                              PasteRoute::MiddleClick};

std::string PasteRouteName(PasteRoute route);

// The selection the route pastes from.
XSelection SelectionOf(PasteRoute route);

// Pastes into the widget, which is made the focus of its active window first,
// and returns once the application has handled all of the route's input.
// Points at the right end of the widget, past a field's text.
void PasteBy(PasteRoute route, QWidget& widget);
