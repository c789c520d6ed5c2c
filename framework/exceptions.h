// The runtime's exception types: every failure of a framework operation is
// one of these, and each message says what failed and where.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message);
    virtual std::string TypeName() const { return "RuntimeException"; }
};

// An operation needed an object and found none.
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& what);
    std::string TypeName() const override { return "NilObjectException"; }
};

// A window, control or menu operation was called off the user-interface thread.
class ThreadAccessingUIException : public RuntimeException {
public:
    explicit ThreadAccessingUIException(const std::string& operation);
    std::string TypeName() const override { return "ThreadAccessingUIException"; }
};

// A class check found an object of another class.
class IllegalCastException : public RuntimeException {
public:
    IllegalCastException(const std::string& object, const std::string& expectedClass);
    std::string TypeName() const override { return "IllegalCastException"; }
};

// A property of an enumeration type was given a number it does not have:
// "'m1fld': TextAlignment 9 is none of 0 to 3".
class EnumerationException : public RuntimeException {
public:
    // choices completes "9 is ...": "none of 0 to 3", "neither 0 nor 2".
    EnumerationException(const std::string& object, const std::string& property, std::int64_t value,
                         const std::string& choices);
    std::string TypeName() const override { return "EnumerationException"; }
    std::int64_t Value() const { return m_value; }
    const std::string& Choices() const { return m_choices; }

private:
    std::int64_t m_value;
    std::string m_choices;
};
