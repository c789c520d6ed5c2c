// Keys pressed while the application runs its own event loop, as the program
// runs it for a user, so that a quit has a loop to end.
#pragma once

#include <QString>

#include <functional>

// Codes no quit of the program uses.
inline constexpr int kWentOn = 101;
inline constexpr int kNothingHappened = 102;

// Presses the keys, in xdotool's names, on the window that has the X focus,
// and runs the application's event loop until the condition holds, or five
// seconds pass. Gives kWentOn or kNothingHappened, or the code the program
// quit with.
int PressKeysWhileTheProgramRuns(const QString& keys, const std::function<bool()>& condition);
