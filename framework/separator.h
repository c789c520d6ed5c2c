// Separator: a line across its rectangle, horizontal when wider than high.
#pragma once

#include "control.h"

class Separator : public RectControl {
public:
    static constexpr std::string_view kClassName = "Separator";
    Separator();

    std::string_view ClassName() const override { return kClassName; }

protected:
    bool CanTakeFocus() const override { return false; }
};
