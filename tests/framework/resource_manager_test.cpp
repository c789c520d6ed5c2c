// The resource manager: a readable picture in its folder, or nil.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <utility>

#include "picture.h"
#include "resource_manager.h"

namespace {

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        SetResourceFolder(m_folder.path().toStdString());
    }

    void TearDown() override { SetResourceFolder({}); }

    void WritePicture(const QString& fileName, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(m_folder.filePath(fileName), "PNG"));
    }

    void WriteBytes(const QString& fileName, const QByteArray& bytes) const {
        QFile file(m_folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_folder;
};

TEST_F(ResourceManagerTest, TheResourceManagerGivesNilForAnythingButAReadablePictureInItsFolder) {
    WriteBytes("broken.png", "not a picture");
    WriteBytes("empty.png", "");
    WritePicture("good.png", 3, 2);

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
    EXPECT_EQ(std::pair(good->Width(), good->Height()), std::pair(3, 2));
}

TEST_F(ResourceManagerTest, OnAPlainScreenThePlainFileIsLoadedEvenBesideItsTwiceSizedVersion) {
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 1);
    WritePicture("title.png", 3, 2);
    WritePicture("title@2x.png", 6, 4);

    const auto title = RuntimeGetPictureFromResourceManager("title.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->size(), QSize(3, 2));
    EXPECT_EQ(title->devicePixelRatio(), 1);
}

}  // namespace
