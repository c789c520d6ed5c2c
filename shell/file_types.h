// The file types the program declares at start-up: plain text and an untitled type.
#pragma once

#include <memory>
#include <vector>

#include "file_type.h"

namespace FileTypes {

extern std::vector<std::shared_ptr<FileType>> pAllFileTypes;
extern std::shared_ptr<FileType> pText;
extern std::shared_ptr<FileType> pUntitledType;

// Builds, lists and registers both types, text first.
void Initialize();

std::shared_ptr<FileType> Text();          // nil before Initialize
std::shared_ptr<FileType> UntitledType();  // nil before Initialize

// Seam for tests: back to the start, no types and no registrations.
void Reset();

}  // namespace FileTypes
