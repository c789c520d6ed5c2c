// The resource manager: pictures loaded by file name from the program's resources folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class Picture;

// The picture in the resources folder under that plain file name, or nil
// when it is missing, unreadable or the name is not a plain file name. On a
// display with a device pixel ratio above 1 the twice-sized version beside it
// ("name@2x.png") is taken when it can be read, as a picture of ratio 2.
// Raises ThreadAccessingUIException off the user-interface thread.
std::shared_ptr<Picture> RuntimeGetPictureFromResourceManager(const std::string& fileName);

// The folder searched: "resources" beside the executable, else the installed
// <exe>/../share/vornel/resources.
std::filesystem::path ResourceFolder();

// Seam for tests: search this folder instead. An empty path restores the default.
void SetResourceFolder(std::filesystem::path folder);
