// The cooperative yield that long computations call once per step.
#pragma once

#include <cstdint>
#include <functional>

namespace BackgroundTaskThrottle {
extern std::uint32_t passesUntilClockRead;
void YieldIfDue();
}  // namespace BackgroundTaskThrottle

// Cheap in a tight loop: the installed yield runs at most about every 20 ms.
// The countdown is inline so that a caller's loop keeps its values in
// registers; only every few hundredth pass makes a call.
inline void RuntimeBackgroundTask() {
    if (--BackgroundTaskThrottle::passesUntilClockRead != 0) [[likely]] return;
    BackgroundTaskThrottle::YieldIfDue();
}

// The event loop installs what a yield does; without one a yield does nothing.
void SetBackgroundTaskYield(std::function<void()> yield);
