// Messages of the runtime's exception types.
#include "exceptions.h"

RuntimeException::RuntimeException(const std::string& message) : std::runtime_error(message) {}

// For example, what "m1fld" gives the message "m1fld is nil".
NilObjectException::NilObjectException(const std::string& what)
    : RuntimeException(what + " is nil") {}

ThreadAccessingUIException::ThreadAccessingUIException(const std::string& operation)
    : RuntimeException(operation + " was called off the user-interface thread") {}

// For example, object "w" and expectedClass "GroupBox" give "w is not a GroupBox".
IllegalCastException::IllegalCastException(const std::string& object, const std::string& expectedClass)
    : RuntimeException(object + " is not a " + expectedClass) {}

// The value and the choices text are kept apart from the message, so callers can read them through
// Value and Choices.
EnumerationException::EnumerationException(const std::string& object, const std::string& property,
                                           std::int64_t value, const std::string& choices)
    : RuntimeException("'" + object + "': " + property + " " + std::to_string(value) + " is " + choices),
      m_value(value),
      m_choices(choices) {}
