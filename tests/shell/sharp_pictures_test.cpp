// The title and formula pictures on the screen's device pixel ratio. The same
// tests run on a plain screen and on one scaled to 200% (QT_SCALE_FACTOR=2):
// each canvas draws, at its designed place and size, the picture file made for
// that ratio pixel for pixel, never the plain picture scaled up.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <memory>
#include <utility>

#include "about_wnd.h"
#include "canvas.h"
#include "control_wnd.h"
#include "picture.h"
#include "qwindow.h"
#include "resource_manager.h"
#include "scratch_resource_folder.h"
#include "window_test_support.h"

namespace {

int ScreenRatio() {
    // Truncated to int, so a fractional ratio such as 1.5 would count as 1.
    return static_cast<int>(qGuiApp->devicePixelRatio());
}

// Qt's name for a picture drawn for a device pixel ratio: "tlarge@2x.png".
QString PictureFileName(const QString& baseName, int ratio) {
    return ratio == 1 ? baseName + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(baseName).arg(ratio);
}

// The picture file made for that ratio, read from the program's resources folder.
QImage ProgramsPictureFile(const QString& baseName, int ratio) {
    const auto path = ResourceFolder() / PictureFileName(baseName, ratio).toStdString();
    // Converted to RGB32 so pixel comparisons with the grabbed canvas are not thrown off by alpha
    // or format differences.
    return QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
}

// The plain picture stretched to the ratio the way a painter stretches it.
QImage Stretched(const QImage& plain, int ratio) {
    // The buffer has the ratio's pixel count but, through setDevicePixelRatio, the plain picture's
    // logical size, so drawImage at 0,0 scales each plain pixel up by the ratio with smoothing.
    QImage stretched(plain.size() * ratio, QImage::Format_RGB32);
    stretched.setDevicePixelRatio(ratio);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, plain);
    return stretched;
}

QImage Grabbed(Canvas& canvas) {
    // grab renders at the screen ratio, so the image is the designed size times the ratio in
    // device pixels.
    return canvas.Widget().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Walks the first image's size, so callers pass two images of equal size.
int DifferingPixels(const QImage& one, const QImage& other) {
    int count = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) count += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return count;
}

class SharpPicturesTest : public testing::Test {
protected:
    void SetUp() override { StartWithoutWindows(); }
    void TearDown() override { StartWithoutWindows(); }
};

TEST_F(SharpPicturesTest, TheScreenHasTheRatioThisRunAskedFor) {
    // When the variable is unset it defaults to "1", so a plain run expects ratio 1.
    EXPECT_EQ(qGuiApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

TEST_F(SharpPicturesTest, EachPictureCanvasDrawsThePictureFileOfTheScreensRatioAtItsDesignedPlace) {
    // Each case builds its window and returns its canvas; picture is the accessor whose object the
    // canvas must share, and designed is the canvas geometry in logical pixels.
    const struct {
        const char* where;
        Canvas& (*build)();
        std::shared_ptr<Picture> (*picture)();
        QString pictureName;
        QRect designed;
    } cases[] = {
        {"the splash's title", []() -> Canvas& { return AboutWnd().Canvas1(); }, tlarge, "tlarge", {5, 40, 490, 76}},
        {"the main window's title", []() -> Canvas& { return ControlWnd().HarnetTitle(); }, tlarge, "tlarge",
         {6, 2, 488, 73}},
        {"the information window's formulas", []() -> Canvas& { return Qwindow().Canvas1(); }, tformula, "tformula",
         {109, 14, 282, 216}},
    };
    const int ratio = ScreenRatio();
    for (const auto& [where, build, picture, pictureName, designed] : cases) {
        SCOPED_TRACE(where);
        Canvas& canvas = build();
        ASSERT_NE(canvas.Backdrop(), nullptr);
        // Pointer equality shows the canvas uses the cached picture instead of loading a copy of
        // its own.
        EXPECT_EQ(canvas.Backdrop(), picture()) << "one picture object for every canvas that shows it";
        EXPECT_EQ(canvas.Backdrop()->devicePixelRatio(), ratio);
        EXPECT_EQ(canvas.Widget().geometry(), designed);

        const QImage drawn = Grabbed(canvas);
        // On a 200% screen the splash title grabs at 980 by 152 device pixels.
        ASSERT_EQ(drawn.size(), designed.size() * ratio);
        // Cropping the file's image to the grabbed size compares only what the canvas shows, e.g.
        // 976 by 146 of the main window's title at ratio 2, since that canvas is smaller than the
        // 490 by 76 picture.
        const QRect covered({0, 0}, drawn.size());
        const QImage sharp = ProgramsPictureFile(pictureName, ratio);
        ASSERT_FALSE(sharp.isNull()) << "no picture file " << PictureFileName(pictureName, ratio).toStdString();
        EXPECT_EQ(DifferingPixels(drawn, sharp.copy(covered)), 0);
        // At ratio 1 the stretched picture would equal the plain file, so the check only means
        // something above 1.
        if (ratio > 1) {
            const QImage stretched = Stretched(ProgramsPictureFile(pictureName, 1), ratio);
            // Any difference shows the drawing is not the smoothed upscaling of the plain file.
            EXPECT_GT(DifferingPixels(drawn, stretched.copy(covered)), 0) << "the plain picture stretched";
        }
    }
}

class PictureFolderTest : public SharpPicturesTest {
protected:
    void SetUp() override {
        SharpPicturesTest::SetUp();
        ASSERT_TRUE(m_resources.IsValid());
    }

    // Writes the file for that ratio at the title's size times the ratio, e.g. 980 by 152 for
    // ratio 2.
    void WriteTitle(int ratio) const {
        m_resources.WritePicture(PictureFileName(QStringLiteral("tlarge"), ratio), QSize(490, 76) * ratio);
    }

    ScratchResourceFolder m_resources;
};

TEST_F(PictureFolderTest, TheTitleIsAskedForAgainAfterNilThenKeptAtTheScreensRatioAndItsDesignedSize) {
    EXPECT_EQ(tlarge(), nullptr);

    WriteTitle(1);
    WriteTitle(2);
    const auto forSplash = tlarge();
    ASSERT_NE(forSplash, nullptr);
    // With both files present the picture takes the screen's ratio, while Width and Height stay
    // the designed 490 by 76 in logical units.
    EXPECT_EQ(forSplash->devicePixelRatio(), ScreenRatio());
    EXPECT_EQ(std::pair(forSplash->Width(), forSplash->Height()), std::pair(490, 76));

    ASSERT_TRUE(QFile::remove(m_resources.FilePath(QStringLiteral("tlarge.png"))));
    ASSERT_TRUE(QFile::remove(m_resources.FilePath(QStringLiteral("tlarge@2x.png"))));
    // Both files are gone, so returning the same object proves it came from the cache.
    EXPECT_EQ(tlarge(), forSplash);
}

TEST_F(PictureFolderTest, WithoutItsTwiceSizedFileThePlainTitleIsHandedOut) {
    WriteTitle(1);
    const auto title = tlarge();
    ASSERT_NE(title, nullptr);
    // Only the plain file exists, so the ratio is 1 even on a 200% screen.
    EXPECT_EQ(title->devicePixelRatio(), 1);
    EXPECT_EQ(std::pair(title->Width(), title->Height()), std::pair(490, 76));
}

}  // namespace
