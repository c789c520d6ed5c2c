// The application class of the program.
#pragma once

#include <string_view>

#include "application.h"
#include "version_data.h"

class Vornel : public Application {
public:
    void Constructor();
    bool IsEventImplemented(std::string_view eventName) const override;
};
