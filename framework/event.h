// An event of a control: at most one bound handler with its signature text,
// raised through DispatchEvent so that an exception leaving it is reported once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime.h"

template <class Signature>
class Event;

template <class Result, class... Args>
class Event<Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

    explicit Event(std::string_view name) : m_name(name) {}

    // Binding a second handler replaces the first.
    void Bind(std::string signature, Handler handler) {
        CheckUIThread("Event.Bind");
        m_signature = std::move(signature);
        m_handler = std::move(handler);
    }

    // Binds a method of a window: KeyDown.Bind("( TextField, String ) as Boolean", this, &ControlWnd::m1fld_KeyDown).
    template <class Target, class Method>
    void Bind(std::string signature, Target* target, Method method) {
        Bind(std::move(signature), [target, method](Args... args) -> Result {
            return std::invoke(method, target, std::forward<Args>(args)...);
        });
    }

    bool IsBound() const { return static_cast<bool>(m_handler); }
    const std::string& Signature() const { return m_signature; }
    std::string_view Name() const { return m_name; }

    // Runs the handler under the name "<owner>.<event>"; an unbound event, or a
    // handler that threw, gives Result's default (False for a Boolean).
    Result Raise(std::string_view owner, Args... args) const {
        if (!m_handler) return Result();
        const Handler handler = m_handler;
        const std::string where = std::string(owner) + "." + std::string(m_name);
        return DispatchEvent(where, [&]() -> Result { return handler(std::forward<Args>(args)...); });
    }

private:
    std::string_view m_name;
    std::string m_signature;
    Handler m_handler;
};
