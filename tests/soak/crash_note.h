// Should the process die during the soak (a crash, or a sanitizer report),
// the last note, naming the seed and the event, goes to standard error first.
#pragma once

#include <string_view>

// Installs the handlers once; later calls do nothing.
void ArmCrashNote();

// Replaces the note; a long note is cut.
void SetCrashNote(std::string_view note);
