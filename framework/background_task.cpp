// Throttles the yield so that a loop of many thousand passes pays for a
// counter decrement per pass and a clock read only every few hundred.
#include "background_task.h"

#include <chrono>

namespace {

constexpr std::uint32_t kPassesPerClockRead = 256;
constexpr auto kYieldInterval = std::chrono::milliseconds(20);

std::function<void()>& InstalledYield() {
    static std::function<void()> yield;
    return yield;
}

std::chrono::steady_clock::time_point lastYield = std::chrono::steady_clock::now();

}  // namespace

namespace BackgroundTaskThrottle {

std::uint32_t passesUntilClockRead = kPassesPerClockRead;

void YieldIfDue() {
    passesUntilClockRead = kPassesPerClockRead;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastYield < kYieldInterval) return;
    lastYield = now;
    if (InstalledYield()) InstalledYield()();
}

}  // namespace BackgroundTaskThrottle

void SetBackgroundTaskYield(std::function<void()> yield) {
    InstalledYield() = std::move(yield);
}
