// The one line that tells why the program cannot start, in the toolkit's
// account of what it tried.
#pragma once

#include <QString>

#include "platform_attempts.h"

// "Vornel: cannot start because " and each cause in the order tried, joined by
// "and"; the displays that could not be opened are told together. Control
// characters in what is quoted are shown escaped, so it is always one line.
// Without the line end.
QString CannotStartLine(const PlatformAttempts& attempts);
