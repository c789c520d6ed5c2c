// The title and formula pictures, each loaded on first use and then shared.
#pragma once

#include <memory>

#include "picture.h"

// Each is nil while its file cannot be had; a nil result is not kept, so the
// next call asks the resource manager again.
std::shared_ptr<Picture> tlarge();
std::shared_ptr<Picture> tformula();

// Seam for tests: forget both cached pictures.
void ResetPictureCaches();
