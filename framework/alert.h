// The system alert sound.
#pragma once

#include <functional>

void Beep();

// Seam for tests: called in place of the sound. An empty one brings the sound back.
void SetBeepSound(std::function<void()> sound);
