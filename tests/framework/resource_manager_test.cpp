// The resource manager: a readable picture in its folder, or nil.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>

#include <string>
#include <utility>

#include "picture.h"
#include "resource_manager.h"
#include "scratch_resource_folder.h"

namespace {

// Each test gets a scratch resource folder, and SetUp stops the test before any file is written if
// the folder could not be made.
class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_resources.IsValid()); }

    // Writes raw bytes, for files that must fail to load as pictures; the file is closed when the
    // QFile goes out of scope.
    void WriteBytes(const QString& fileName, const QByteArray& bytes) const {
        QFile file(m_resources.FilePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    ScratchResourceFolder m_resources;
};

// Empty, parent-relative and subfolder names all give nil, even though good.png exists in the
// folder itself.
TEST_F(ResourceManagerTest, TheResourceManagerGivesNilForAnythingButAReadablePictureInItsFolder) {
    WriteBytes("broken.png", "not a picture");
    WriteBytes("empty.png", "");
    m_resources.WritePicture("good.png", {3, 2});

    const struct {
        const char* fileName;
        bool loads;
    } cases[] = {
        {"good.png", true},
        {"missing.png", false},
        {"broken.png", false},
        {"empty.png", false},
        {"", false},
        {"../good.png", false},
        {"sub/good.png", false},
    };
    for (const auto& [fileName, loads] : cases) {
        SCOPED_TRACE(fileName);
        EXPECT_EQ(RuntimeGetPictureFromResourceManager(fileName) != nullptr, loads);
    }
    const auto good = RuntimeGetPictureFromResourceManager("good.png");
    ASSERT_NE(good, nullptr);
    // The loaded picture keeps the 3 by 2 size it was written with.
    EXPECT_EQ(std::pair(good->Width(), good->Height()), std::pair(3, 2));
}

TEST_F(ResourceManagerTest, OnAPlainScreenThePlainFileIsLoadedEvenBesideItsTwiceSizedVersion) {
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 1);
    m_resources.WritePicture("title.png", {3, 2});
    m_resources.WritePicture("title@2x.png", {6, 4});

    const auto title = RuntimeGetPictureFromResourceManager("title.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->size(), QSize(3, 2));
    EXPECT_EQ(title->devicePixelRatio(), 1);
}

}  // namespace
