// Timer on a precise QTimer: a period of 4000 ms never fires early.
#include "timer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "property_table.h"
#include "runtime.h"

namespace {

// Only these two names have a type here. Any other name is passed to Control::SetProperty.
constexpr std::array<Property<Timer>, 2> kTimerProperties{{
    {"Period", PropertyType::Integer, [](Timer& o, const PropertyValue& v) { o.Period(AsInteger(v)); }},
    {"RunMode", PropertyType::Integer, [](Timer& o, const PropertyValue& v) { o.RunMode(AsInteger(v)); }},
}};

// One clock is shared by every timer. `now` is in milliseconds and starts at 0.
struct ManualClock {
    bool on = false;
    std::int64_t now = 0;
    std::vector<Timer*> timers;  // every live timer, in the order they were made
};

// Never destroyed: timers of windows may end after the statics are gone.
ManualClock& Clock() {
    static auto* clock = new ManualClock;
    return *clock;
}

}  // namespace

Timer::Timer() {
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Fire(); });
    // Registration lets AdvanceManualClock find the timer; the destructor removes it again.
    Clock().timers.push_back(this);
}

Timer::~Timer() {
    std::erase(Clock().timers, this);
}

void Timer::UseManualClock(bool manual) {
    // Only counts started after this call use the new clock. Counts already running stay on the
    // one they began on.
    Clock().on = manual;
}

// A handler may make or end timers, so the next one due is looked up afresh each time.
void Timer::AdvanceManualClock(std::int64_t milliseconds) {
    ManualClock& clock = Clock();
    // A negative advance counts as zero, so the clock never goes back.
    const std::int64_t end = clock.now + std::max<std::int64_t>(milliseconds, 0);
    for (;;) {
        Timer* next = nullptr;
        // The earliest count due by `end` wins. On equal due times, the comparison is strict, so
        // the timer made first fires first.
        for (Timer* timer : clock.timers)
            if (timer->m_manualDue && *timer->m_manualDue <= end &&
                (next == nullptr || *timer->m_manualDue < *next->m_manualDue))
                next = timer;
        if (next == nullptr) break;
        clock.now = *next->m_manualDue;
        next->m_manualDue.reset();
        // A repeating count is rescheduled from its due time, at least 1 ms later, before Action
        // is raised. A handler can therefore replace the new due time. With period 0, advancing by
        // 3 fires the timer at now, now+1, now+2 and now+3.
        if (next->m_runMode == Multiple) next->m_manualDue = clock.now + std::max<std::int64_t>(next->m_period, 1);
        next->Fire();
    }
    clock.now = end;
}

std::int64_t Timer::Period() const {
    CheckUIThread("Timer.Period");
    return m_period;
}

void Timer::Period(std::int64_t milliseconds) {
    CheckUIThread("Timer.Period");
    // Clamped to the range QTimer::start takes as an int.
    m_period = std::clamp<std::int64_t>(milliseconds, 0, INT_MAX);
    Restart();
}

std::int64_t Timer::RunMode() const {
    CheckUIThread("Timer.RunMode");
    return m_runMode;
}

void Timer::RunMode(std::int64_t mode) {
    CheckUIThread("Timer.RunMode");
    // The value is checked before it is stored, so a bad mode leaves the timer as it was.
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
    // Both clocks' counts are cleared before one is started on the clock now in use.
    m_timer.stop();
    m_manualDue.reset();
    if (m_runMode == Off) return;
    if (Clock().on) {
        // With period 0 the count is due at once, and fires on the next AdvanceManualClock, even
        // an advance of 0.
        m_manualDue = Clock().now + m_period;
        return;
    }
    // Only Single runs the toolkit timer as a one-shot.
    m_timer.setSingleShot(m_runMode == Single);
    m_timer.start(static_cast<int>(m_period));
}

void Timer::Fire() {
    // A Single timer switches itself Off before raising Action, so its handler reads Off and a
    // Reset then starts nothing. Setting RunMode again starts a new count.
    if (m_runMode == Single) m_runMode = Off;
    Action.Raise(DesignName(), *this);
}

std::optional<PropertyType> Timer::PropertyTypeOf(std::string_view name) const {
    return PropertyTypeIn(kTimerProperties, name);
}

void Timer::SetProperty(std::string_view name, const PropertyValue& value) {
    if (!SetPropertyIn(kTimerProperties, *this, name, value)) Control::SetProperty(name, value);
}
