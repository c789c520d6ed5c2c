// The application class handles none of the application's events.
#include "vornel_application.h"

void Vornel::Constructor() {}

bool Vornel::IsEventImplemented(std::string_view) const {
    return false;
}
