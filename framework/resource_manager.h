// The resource manager: pictures loaded by file name from the program's resources folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class Picture;

// The picture in the resources folder under that plain file name, or nil
// when it is missing, unreadable or the name is not a plain file name.
// Raises ThreadAccessingUIException off the user-interface thread.
std::shared_ptr<Picture> RuntimeGetPictureFromResourceManager(const std::string& fileName);

// The folder searched: "resources" beside the executable, else the installed
// <exe>/../share/vornel/resources.
std::filesystem::path ResourceFolder();

// Seam for tests: search this folder instead. An empty path restores the default.
void SetResourceFolder(std::filesystem::path folder);
