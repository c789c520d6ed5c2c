// Resource lookup beside the executable, so the build tree and an installed
// copy both find their pictures without any setting.
#include "resource_manager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include <utility>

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

// Qt's name for the picture drawn at twice the size: "tlarge.png" -> "tlarge@2x.png".
std::string TwiceSizedFileName(const std::string& fileName) {
    const std::filesystem::path path(fileName);
    return path.stem().string() + "@2x" + path.extension().string();
}

// The format comes from the file's suffix: guessing it from the contents
// would load every image-format plug-in, which costs the splash window's
// start-up time and memory for pictures that are all PNG.
std::shared_ptr<Picture> ReadPicture(const std::string& fileName, int devicePixelRatio) {
    const auto path = ResourceFolder() / fileName;
    const QString file = QString::fromStdString(path.string());
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    image.setDevicePixelRatio(devicePixelRatio);
    return std::make_shared<Picture>(QPixmap::fromImage(std::move(image)));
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
// A picture is loaded once and shared by windows that may lie on different
// screens, so it is chosen for the sharpest of them (the application's ratio
// is the highest of all its screens'): scaled down on a plainer screen it
// stays sharp, where the plain picture scaled up would blur.
std::shared_ptr<Picture> RuntimeGetPictureFromResourceManager(const std::string& fileName) {
    CheckUIThread("RuntimeGetPictureFromResourceManager");
    if (!IsPlainFileName(fileName)) return nullptr;
    if (qGuiApp->devicePixelRatio() > 1)
        if (auto twiceSized = ReadPicture(TwiceSizedFileName(fileName), 2)) return twiceSized;
    return ReadPicture(fileName, 1);
}
