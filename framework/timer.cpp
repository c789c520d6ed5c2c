// Timer on a precise QTimer: a period of 4000 ms never fires early.
#include "timer.h"

#include <algorithm>
#include <array>
#include <climits>

#include "property_table.h"
#include "runtime.h"

namespace {

constexpr std::array<Property<Timer>, 2> kTimerProperties{{
    {"Period", PropertyType::Integer, [](Timer& o, const PropertyValue& v) { o.Period(AsInteger(v)); }},
    {"RunMode", PropertyType::Integer, [](Timer& o, const PropertyValue& v) { o.RunMode(AsInteger(v)); }},
}};

}  // namespace

Timer::Timer() {
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Fire(); });
}

std::int64_t Timer::Period() const {
    CheckUIThread("Timer.Period");
    return m_period;
}

void Timer::Period(std::int64_t milliseconds) {
    CheckUIThread("Timer.Period");
    m_period = std::clamp<std::int64_t>(milliseconds, 0, INT_MAX);
    Restart();
}

std::int64_t Timer::RunMode() const {
    CheckUIThread("Timer.RunMode");
    return m_runMode;
}

void Timer::RunMode(std::int64_t mode) {
    CheckUIThread("Timer.RunMode");
    if (mode < Off || mode > Multiple)
        throw EnumerationException(DesignName(), "RunMode", mode, "none of 0 to 2");
    m_runMode = mode;
    Restart();
}

void Timer::Reset() {
    CheckUIThread("Timer.Reset");
    Restart();
}

void Timer::Restart() {
    m_timer.stop();
    if (m_runMode == Off) return;
    m_timer.setSingleShot(m_runMode == Single);
    m_timer.start(static_cast<int>(m_period));
}

void Timer::Fire() {
    if (m_runMode == Single) m_runMode = Off;
    Action.Raise(DesignName(), *this);
}

std::optional<PropertyType> Timer::PropertyTypeOf(std::string_view name) const {
    return PropertyTypeIn(kTimerProperties, name);
}

void Timer::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kTimerProperties, *this, name, value)) Control::SetProperty(name, value);
}
