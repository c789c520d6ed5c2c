// The picture accessors with their caches, each picture loaded once.
#include <gtest/gtest.h>

#include <QFile>

#include <utility>

#include "picture.h"
#include "pictures.h"
#include "resource_manager.h"
#include "scratch_resource_folder.h"

namespace {

class PicturesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_resources.IsValid());
        // Caches are cleared before and after each test, so every test's first accessor call
        // really reads the folder.
        ResetPictureCaches();
    }

    void TearDown() override { ResetPictureCaches(); }

    ScratchResourceFolder m_resources;
};

TEST_F(PicturesTest, TheProgramsPicturesLieBesideTheExecutable) {
    // An empty path points the accessors at the program's own pictures instead of the scratch
    // folder.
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
    // The second nil shows a failed load is not cached, so once the file exists the next call
    // loads it.
    EXPECT_EQ(tlarge(), nullptr);

    m_resources.WritePicture("tlarge.png", {490, 76});
    const auto title = tlarge();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Width(), 490);
}

TEST_F(PicturesTest, TheFirstLoadIsKeptAndSharedWithoutReadingTheFileAgain) {
    m_resources.WritePicture("tlarge.png", {490, 76});
    const auto forSplash = tlarge();
    ASSERT_NE(forSplash, nullptr);

    // With the file deleted, the second call can only be served from the cache.
    ASSERT_TRUE(QFile::remove(m_resources.FilePath("tlarge.png")));
    const auto forMainWindow = tlarge();
    EXPECT_EQ(forMainWindow, forSplash);
    // tformula's file was never written, so nil shows it keeps a cache separate from tlarge's.
    EXPECT_EQ(tformula(), nullptr) << "each picture has its own cache";
}

}  // namespace
