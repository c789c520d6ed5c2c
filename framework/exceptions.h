// The runtime's exception types: every failure of a framework operation is
// one of these, and each message says what failed and where.
#pragma once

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
