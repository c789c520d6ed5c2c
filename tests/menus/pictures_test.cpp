// The resource manager and the picture accessors with their caches.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <thread>

#include "exceptions.h"
#include "picture.h"
#include "pictures.h"
#include "resource_manager.h"

namespace {

// Each test gets its own empty temporary folder as the resource folder, and the picture caches are
// emptied at both ends, so a picture one test loaded never answers for another.
class PicturesTest : public testing::Test {
protected:
    // A fatal failure in SetUp stops the test before its body runs, so no test searches a folder
    // that could not be made.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        SetResourceFolder(m_folder.path().toStdString());
        ResetPictureCaches();
    }

    // An empty folder name returns the search to the program's own folder; the caches are emptied
    // again so pictures from the deleted scratch folder are not kept.
    void TearDown() override {
        SetResourceFolder({});
        ResetPictureCaches();
    }

    // ASSERT_TRUE inside a void helper only returns from the helper, so a failed save marks the
    // test failed but the caller keeps running.
    void WritePicture(const QString& fileName, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(m_folder.filePath(fileName), "PNG"));
    }

    // Gives a file a picture's name without picture contents; an empty array leaves an empty file.
    void WriteBytes(const QString& fileName, const QByteArray& bytes) const {
        QFile file(m_folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_folder;
};

// With the folder name emptied, the two pictures come from the files beside the executable, and
// their sizes show the right files were found.
TEST_F(PicturesTest, TheProgramsPicturesLieBesideTheExecutable) {
    SetResourceFolder({});
    const auto title = tlarge();
    const auto formula = tformula();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(std::pair(title->Width(), title->Height()), std::pair(490, 76));
    EXPECT_EQ(std::pair(formula->Width(), formula->Height()), std::pair(282, 216));
}

// A miss is not kept: both calls give nil, yet a file written afterwards is still found.
TEST_F(PicturesTest, AMissingPictureGivesNilAndIsAskedForAgain) {
    EXPECT_EQ(tlarge(), nullptr);
    EXPECT_EQ(tlarge(), nullptr);

    WritePicture("tlarge.png", 490, 76);
    const auto title = tlarge();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Width(), 490);
}

// Removing the file after the first load means only the cache can answer the second call, which
// must give the very same pointer.
TEST_F(PicturesTest, TheFirstLoadIsKeptAndSharedWithoutReadingTheFileAgain) {
    WritePicture("tlarge.png", 490, 76);
    const auto forSplash = tlarge();
    ASSERT_NE(forSplash, nullptr);

    ASSERT_TRUE(QFile::remove(m_folder.filePath("tlarge.png")));
    const auto forMainWindow = tlarge();
    EXPECT_EQ(forMainWindow, forSplash);
    EXPECT_EQ(tformula(), nullptr) << "each picture has its own cache";
}

// Only a plain file name inside the folder whose bytes decode as a picture loads; a name with a
// folder part, upward or downward, gives nil even though good.png exists.
TEST_F(PicturesTest, TheResourceManagerGivesNilForAnythingButAReadablePictureInItsFolder) {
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

// The worker writes threw and the test reads it only after join, which orders the two accesses.
TEST_F(PicturesTest, LoadingOffTheUserInterfaceThreadRaises) {
    WritePicture("tlarge.png", 490, 76);
    bool threw = false;
    std::thread worker([&] {
        try {
            RuntimeGetPictureFromResourceManager("tlarge.png");
        } catch (const ThreadAccessingUIException&) {
            threw = true;
        }
    });
    worker.join();
    EXPECT_TRUE(threw);
}

}  // namespace
