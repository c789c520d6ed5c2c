// Timer: a control of its window without a widget that raises Action after
// Period milliseconds, once or repeatedly, precisely (never early), until its
// window is hidden.
#pragma once

#include <QTimer>

#include <cstdint>
#include <optional>

#include "control.h"
#include "event.h"

class Timer : public Control {
public:
    static constexpr std::string_view kClassName = "Timer";
    Timer();
    ~Timer() override;

    enum Mode : std::int64_t { Off = 0, Single = 1, Multiple = 2 };

    // Setting either restarts the count from now; RunMode other than 0 to 2
    // raises RuntimeException.
    std::int64_t Period() const;
    void Period(std::int64_t milliseconds);
    std::int64_t RunMode() const;
    void RunMode(std::int64_t mode);
    void Reset();                             // restarts the count from now

    Event<void(Timer&)> Action{"Action"};

    // Seam for tests: on the manual clock no toolkit timer runs; time moves
    // only through AdvanceManualClock, which raises Action for every count
    // that ends on the way, in time order. A count keeps the clock it began on.
    static void UseManualClock(bool manual);
    static void AdvanceManualClock(std::int64_t milliseconds);

    std::string_view ClassName() const override { return kClassName; }
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override;
    void SetProperty(std::string_view name, const PropertyValue& value) override;

private:
    void Restart();
    void Fire();

    QTimer m_timer;
    std::int64_t m_period = 1000;
    std::int64_t m_runMode = Off;
    std::optional<std::int64_t> m_manualDue;  // when the count on the manual clock ends
};
