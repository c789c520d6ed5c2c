// What a drawn menu bar needs from the window that shows it.
#pragma once

#include <string_view>

class MenuHost {
public:
    virtual ~MenuHost() = default;
    virtual bool HasMenuHandler(std::string_view itemName) const = 0;
    // Runs the window's handler for the item; returns the handler's result.
    virtual bool RunMenuHandler(std::string_view itemName) = 0;
    // Raises the window's EnableMenuItems event, after the framework's own enabling.
    virtual void RaiseEnableMenuItems() = 0;
};
