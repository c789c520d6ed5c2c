// The method-information window, opened by pressing "?" in the main window.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>
#include <string>
#include <string_view>

#include "about_wnd.h"
#include "control_wnd.h"
#include "design.h"
#include "qwindow.h"
#include "qwindow_designs.h"
#include "text_area.h"
#include "window_test_support.h"

namespace {

// The window's title; VisibleWindowsTitled counts the visible windows that carry it, which is how
// the tests tell one information window from two or none.
const QString kTitle = QStringLiteral("t-test Information");

// The citation as the design holds it, before the blank line that separates it from the notice.
const std::string kCitation =
    "Probability calculation via Algorithm 8.7 from: Cooke, D., Craven, A. H., & Clarke, G. M. (1990). "
    "Basic statistical computing (2nd ed.). Edward Arnold.";
// The notice ends in a space, and both the shown text and the design's value keep that space at
// their very end.
const std::string kNotice = "Vornel is copyright 2026 the Vornel developers. All rights reserved. ";
// The text area shows each line break as one line feed.
const std::string kShownText = kCitation + "\n\n" + kNotice;

// Takes a design as the receiver's class reads it, keeping every value instead of setting it.
class RecordedDesign : public Designable {
public:
    // Passing *this makes SetProperties call the overrides below, so names and types come from the
    // receiver's class while each value is only stored; the receiver is held const and is only
    // read.
    RecordedDesign(const Designable& receiver, std::string_view design) : m_receiver(receiver) {
        SetProperties(*this, design);
    }
    std::string DesignName() const override { return m_receiver.DesignName(); }
    std::string_view ClassName() const override { return m_receiver.ClassName(); }
    // Each value is read with the type the receiver's class gives that property, so the design
    // parses as it would for a real receiver.
    std::optional<PropertyType> PropertyTypeOf(std::string_view name) const override {
        return m_receiver.PropertyTypeOf(name);
    }
    // Nothing reaches a widget: the value is stored only for KeptProperty to return.
    void SetProperty(std::string_view name, const PropertyValue& value) override { Keep(name, value); }

private:
    // A reference, so the receiver must outlive the recorded design, as the local TextArea does in
    // its test.
    const Designable& m_receiver;
};

// Each test starts with no windows, passes the splash, and holds the active main window, whose "?"
// button is PushButton1.
class QwindowTest : public testing::Test {
protected:
    void SetUp() override {
        StartWithoutWindows();
        // As in the program: the splash first, ended by a key.
        QTest::keyClick(&AboutWnd().Frame(), Qt::Key_Space);
        // ControlWnd() is called only after the key has ended the splash, as the program reaches
        // its main window.
        m_main = &ControlWnd();
        // An ASSERT in SetUp stops the test if the main window never becomes active, since every
        // test clicks into it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_main->Frame()));
    }
    // Clearing the windows again keeps one test's information window from being found by the next.
    void TearDown() override { StartWithoutWindows(); }

    QWidget& QuestionMark() const { return m_main->PushButton1().Widget(); }

    // Looks the window up by its name, without going through Qwindow().
    static bool InformationWindowExists() { return GetImplicitWindow("Qwindow.Qwindow") != nullptr; }

    class ControlWnd* m_main = nullptr;
};

TEST_F(QwindowTest, PressingQuestionMarkOpensExactlyOneInformationWindow) {
    // Only a press, with no release: the window must already exist before the release that
    // follows.
    QTest::mousePress(&QuestionMark(), Qt::LeftButton);

    ASSERT_TRUE(InformationWindowExists());
    class Qwindow& information = Qwindow();
    EXPECT_TRUE(information.Visible());
    EXPECT_EQ(information.StaticText1().Text(), kShownText);
    EXPECT_EQ(information.Canvas1().Backdrop(), tformula());
    // The picture's place and size within the window's content.
    EXPECT_EQ(information.Canvas1().Widget().geometry(), QRect(109, 14, 282, 216));
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 1);

    QTest::mouseRelease(&QuestionMark(), Qt::LeftButton);
    // A second full click must find the same object and still exactly one visible window, so "?"
    // never stacks copies.
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    EXPECT_EQ(&Qwindow(), &information);
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 1);
}

TEST_F(QwindowTest, ItsTextAreaIsABorderlessLeftAlignedBlackOnWhiteBlockWithoutScrollBars) {
    QTest::mousePress(&QuestionMark(), Qt::LeftButton);
    class Qwindow& information = Qwindow();
    // The static text's widget is a QTextEdit; the cast reads its settings.
    const auto& text = static_cast<const QTextEdit&>(information.StaticText1().Widget());

    EXPECT_EQ(information.Content().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(text.geometry(), QRect(27, 242, 460, 107));
    EXPECT_TRUE(text.isVisible() && text.isEnabled());
    // Not read-only: the user may type into it, as a later test shows.
    EXPECT_FALSE(text.isReadOnly());
    EXPECT_EQ(text.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(text.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text.lineWrapMode(), QTextEdit::WidgetWidth) << "multiline";
    EXPECT_EQ(text.document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(text.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(text.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(text.font().pixelSize(), 12);
    EXPECT_FALSE(text.font().bold() || text.font().italic() || text.font().underline());
    EXPECT_FALSE(text.autoFillBackground()) << "transparent";
    // Taken together with the next two checks: the text area is the one focus stop, Tab moves
    // focus rather than inserting a tab, and the picture takes no focus.
    EXPECT_EQ(text.focusPolicy(), Qt::StrongFocus) << "the window's one tab stop";
    EXPECT_TRUE(text.tabChangesFocus()) << "Tab is no text";
    EXPECT_EQ(information.Canvas1().Widget().focusPolicy(), Qt::NoFocus);
}

// Reads the design itself rather than the widget: the design separates with CR LF pairs, while the
// shown text has one LF for each.
TEST_F(QwindowTest, TheTextAreaIsGivenTheCitationThenABlankLineThenTheNoticeWithCarriageReturnLineFeeds) {
    // A bare TextArea only supplies the class the design is read for; nothing is shown.
    const TextArea area;
    const RecordedDesign design(area, QwindowDesigns::StaticText1());
    const PropertyValue* value = design.KeptProperty("Value");
    ASSERT_NE(value, nullptr);
    // std::get throws if the kept value is not a string, which fails the test.
    EXPECT_EQ(std::get<std::string>(*value), kCitation + "\r\n\r\n" + kNotice);
}

TEST_F(QwindowTest, AfterClosingItQuestionMarkOpensOneAgainWithTheSamePicture) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    const auto picture = Qwindow().Canvas1().Backdrop();
    // Typed text must not survive the close: the reopened window shows the designed text again.
    QTest::keyClicks(&Qwindow().StaticText1().Widget(), "typed");

    Qwindow().Frame().close();
    // Runs pending deferred deletions now, so a window deleted on close is gone before "?" is
    // clicked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 0);

    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 1);
    EXPECT_TRUE(Qwindow().Visible());
    EXPECT_EQ(Qwindow().StaticText1().Text(), kShownText);
    EXPECT_EQ(Qwindow().Canvas1().Backdrop(), picture);
}

TEST_F(QwindowTest, QuestionMarkBringsBackAMinimisedInformationWindow) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    class Qwindow& information = Qwindow();
    information.Frame().showMinimized();
    // Minimising completes asynchronously, so the test waits for it before clicking.
    ASSERT_TRUE(QTest::qWaitFor([&information] { return information.Frame().isMinimized(); }));

    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    EXPECT_EQ(&Qwindow(), &information);
    EXPECT_FALSE(information.Frame().isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&information.Frame()));
}

// The main window opens centred; the information window from it goes beside
// it where the screen has room, else against the screen's edge, so that it
// hides as little of it as the screen allows, wholly on the screen.
TEST_F(QwindowTest, ItOpensBesideTheMainWindowOrAgainstTheScreensEdgeWhollyOnTheScreen) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    const QRect main = m_main->Frame().frameGeometry();
    const QRect information = Qwindow().Frame().frameGeometry();
    const QRect screen = m_main->Frame().screen()->availableGeometry();

    EXPECT_TRUE(screen.contains(information));
    // Both windows share a top edge.
    EXPECT_EQ(information.top(), main.top());
    // "Beside" means the frames do not overlap at all; otherwise the information window must touch
    // the left or right edge of the available area.
    const bool beside = !information.intersects(main);
    const bool atAnEdge = information.left() == screen.left() || information.right() == screen.right();
    EXPECT_TRUE(beside || atAnEdge) << "main at " << main.x() << "," << main.y() << ", information at "
                                  << information.x() << "," << information.y();
}

TEST_F(QwindowTest, AKeyboardActivationOfQuestionMarkOpensNothing) {
    m_main->PushButton1().SetFocus();
    ASSERT_TRUE(QuestionMark().hasFocus());

    // Space on the focused button is its keyboard activation; only a mouse press opens the window.
    QTest::keyClick(&QuestionMark(), Qt::Key_Space);

    EXPECT_FALSE(InformationWindowExists());
    EXPECT_EQ(VisibleWindowsTitled(kTitle), 0);
}

TEST_F(QwindowTest, ItsTextAreaTakesTypingAndDeleting) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    class Qwindow& information = Qwindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&information.Frame()));
    QWidget& text = information.StaticText1().Widget();
    text.setFocus();
    // Ctrl+End puts the cursor after the last character, so the typing appends.
    QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);

    // The trailing "x" is there to be deleted by Backspace, checking deletion as well as typing.
    QTest::keyClicks(&text, "Seen.x");
    QTest::keyClick(&text, Qt::Key_Backspace);

    EXPECT_EQ(information.StaticText1().Text(), kShownText + "Seen.");
    EXPECT_TRUE(information.Visible());
}

TEST_F(QwindowTest, ItKeepsItsSizeWithCloseAndMinimiseButtonsOnly) {
    QTest::mouseClick(&QuestionMark(), Qt::LeftButton);
    class Qwindow& information = Qwindow();

    information.Frame().resize(800, 600);
    // Lets the window handle the resize request before its size is read; the content staying 500
    // by 367 shows the window refused it.
    QApplication::processEvents();

    EXPECT_EQ(information.Content().size(), QSize(500, 367));
    EXPECT_EQ(information.Frame().windowTitle(), kTitle);
    const Qt::WindowFlags flags = information.Frame().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

}  // namespace
