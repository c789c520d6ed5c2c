// The picture accessors with their caches, each picture loaded once.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <utility>

#include "picture.h"
#include "pictures.h"
#include "resource_manager.h"

namespace {

class PicturesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        SetResourceFolder(m_folder.path().toStdString());
        ResetPictureCaches();
    }

    void TearDown() override {
        SetResourceFolder({});
        ResetPictureCaches();
    }

    void WritePicture(const QString& fileName, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(m_folder.filePath(fileName), "PNG"));
    }

    QTemporaryDir m_folder;
};

TEST_F(PicturesTest, TheProgramsPicturesLieBesideTheExecutable) {
    SetResourceFolder({});
    const auto title = tlarge();
    const auto formula = tformula();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(std::pair(title->Width(), title->Height()), std::pair(490, 76));
    EXPECT_EQ(std::pair(formula->Width(), formula->Height()), std::pair(282, 216));
}

TEST_F(PicturesTest, AMissingPictureGivesNilAndIsAskedForAgain) {
    EXPECT_EQ(tlarge(), nullptr);
    EXPECT_EQ(tlarge(), nullptr);

    WritePicture("tlarge.png", 490, 76);
    const auto title = tlarge();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Width(), 490);
}

TEST_F(PicturesTest, TheFirstLoadIsKeptAndSharedWithoutReadingTheFileAgain) {
    WritePicture("tlarge.png", 490, 76);
    const auto forSplash = tlarge();
    ASSERT_NE(forSplash, nullptr);

    ASSERT_TRUE(QFile::remove(m_folder.filePath("tlarge.png")));
    const auto forMainWindow = tlarge();
    EXPECT_EQ(forMainWindow, forSplash);
    EXPECT_EQ(tformula(), nullptr) << "each picture has its own cache";
}

}  // namespace
