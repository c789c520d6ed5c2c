// The cooperative yield that long computations call once per step.
#pragma once

#include <functional>

// Cheap in a tight loop: the installed yield runs at most about every 20 ms.
void RuntimeBackgroundTask();

// The event loop installs what a yield does; without one a yield does nothing.
void SetBackgroundTaskYield(std::function<void()> yield);
