// Resource lookup beside the executable, so the build tree and an installed
// copy both find their pictures without any setting.
#include "resource_manager.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QString>

#include "picture.h"
#include "runtime.h"

namespace {

std::filesystem::path& FolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

// Only a name inside the folder may be loaded: no separators, no "..".
bool IsPlainFileName(const std::string& fileName) {
    const std::filesystem::path path(fileName);
    return !fileName.empty() && path.filename() == path && fileName != "." && fileName != "..";
}

}  // namespace

std::filesystem::path ResourceFolder() {
    if (!FolderOverride().empty()) return FolderOverride();
    const std::filesystem::path executableFolder = QCoreApplication::applicationDirPath().toStdString();
    const auto besideExecutable = executableFolder / "resources";
    std::error_code error;
    if (std::filesystem::is_directory(besideExecutable, error)) return besideExecutable;
    return executableFolder.parent_path() / "share" / "vornel" / "resources";
}

void SetResourceFolder(std::filesystem::path folder) {
    FolderOverride() = std::move(folder);
}

// Pixmaps belong to the user-interface thread of a running application.
std::shared_ptr<Picture> RuntimeGetPictureFromResourceManager(const std::string& fileName) {
    CheckUIThread("RuntimeGetPictureFromResourceManager");
    if (!IsPlainFileName(fileName)) return nullptr;
    const auto path = ResourceFolder() / fileName;
    QPixmap pixmap;
    if (!pixmap.load(QString::fromStdString(path.string()))) return nullptr;
    return std::make_shared<Picture>(std::move(pixmap));
}
