// The window pattern and the controls' events, driven with real input.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "application.h"
#include "exceptions.h"
#include "implicit_window.h"
#include "menu_item.h"
#include "message_dialog.h"
#include "runtime.h"
#include "test_windows.h"

namespace {

// Messages are collected in m_messages instead of being shown, so a test can check what was
// reported and how often.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        DiscardImplicitWindows();
        Log() = EventLog{};
        MessageDialog::SetPresenter([this](const std::string& text) { m_messages.push_back(text); });
    }
    void TearDown() override {
        DiscardImplicitWindows();
        MessageDialog::SetPresenter(nullptr);
        // The manual clock is set on Timer as a class, not per window, so it is turned off here to
        // keep it from reaching the next test.
        Timer::UseManualClock(false);
    }

    // The log is cleared after showing and activating, so the entries a test checks come only from
    // what it does next.
    class TestWnd& ActiveTestWnd() {
        class TestWnd& window = TestWnd();
        window.Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window.Frame()));
        Log().entries.clear();
        return window;
    }

    // This checks presence anywhere in the log, not order or count.
    static bool Logged(const std::string& entry) {
        const auto& entries = Log().entries;
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }

    std::vector<std::string> m_messages;
};

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string text;
};

// Keys turn into the texts KeyDown gets: Backspace \x08; Return and keypad Enter both \r; Escape
// \x1b; the four arrows \x1c to \x1f; Delete \x7f; and Ctrl+B \x02, from B's place in the
// alphabet.
TEST_F(WindowTest, TypedKeysReachKeyDownAsText) {
    class TestWnd& window = ActiveTestWnd();
    window.field().SetFocus();
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, "a"},          {Qt::Key_7, Qt::NoModifier, "7"},
        {Qt::Key_Minus, Qt::NoModifier, "-"},
        {Qt::Key_Backspace, Qt::NoModifier, "\x08"}, {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r"}, {Qt::Key_Escape, Qt::NoModifier, "\x1b"},
        {Qt::Key_Left, Qt::NoModifier, "\x1c"},    {Qt::Key_Right, Qt::NoModifier, "\x1d"},
        {Qt::Key_Up, Qt::NoModifier, "\x1e"},      {Qt::Key_Down, Qt::NoModifier, "\x1f"},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f"},  {Qt::Key_B, Qt::ControlModifier, "\x02"},
    };
    for (const auto& c : cases) {
        Log().entries.clear();
        QTest::keyClick(&window.field().Widget(), c.key, c.modifiers);
        // An assertion, not an expectation, so front() is never called on an empty log.
        ASSERT_FALSE(Log().entries.empty()) << int(c.key);
        // Only the first entry is checked, since one key may add further entries after KeyDown.
        EXPECT_EQ(Log().entries.front(), "field.KeyDown " + c.text) << int(c.key);
    }
}

struct TypedText {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString typed;                     // the text the toolkit gives the key
    std::vector<std::string> raised;   // KeyDown's texts, in order
};

// Each digit key of a Persian, Arabic or Hindi layout arrives as Key_0 to Key_9.
const TypedText kTypedTexts[] = {
    {"a Persian three", Qt::Key_3, Qt::NoModifier, "\u06F3", {"\u06F3"}},
    {"a fullwidth three", Qt::Key_3, Qt::NoModifier, "\uFF13", {"\uFF13"}},
    {"a Devanagari three", Qt::Key_3, Qt::NoModifier, "\u0969", {"\u0969"}},
    {"Shift with A", Qt::Key_A, Qt::ShiftModifier, "A", {"A"}},
    {"A under Caps Lock", Qt::Key_A, Qt::NoModifier, "A", {"A"}},
    {"Ctrl with A, with the text the toolkit's tests give it", Qt::Key_A, Qt::ControlModifier, "a", {"\x01"}},
    {"Ctrl with 3, with X's text", Qt::Key_3, Qt::ControlModifier, "\x1b", {"3"}},
    {"two characters at once", Qt::Key_A, Qt::NoModifier, "ab", {"a", "b"}},
    {"a digit between letters, which stops the raising", Qt::Key_A, Qt::NoModifier, "a1b", {"a", "1"}},
};

// The field raises its KeyDown, and a window that no control took the key
// from its own, once for each character the key types, until one is swallowed.
TEST_F(WindowTest, KeyDownGetsEachCharacterAKeyTypesWhateverItsKeyCode) {
    // Both the field's KeyDown and PlainWnd's swallow digits, so in the "a1b" row the "1" stops
    // the raising and "b" is never offered.
    Log().swallowDigits = true;
    class TestWnd& window = ActiveTestWnd();
    window.field().SetFocus();
    class PlainWnd& plain = PlainWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain.Frame()));
    for (const TypedText& row : kTypedTexts) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> field;
        std::vector<std::string> plainWindow;
        for (const std::string& text : row.raised) {
            field.push_back("field.KeyDown " + text);
            plainWindow.push_back("PlainWnd.KeyDown " + text);
        }
        Log().entries.clear();
        // The key code and the typed text are sent separately, so they can disagree as they do on
        // other layouts. Key_3 with a Persian three raises the Persian three. With Control held,
        // the raised text follows the key code instead: Ctrl+A gives \x01 though the text is "a",
        // and Ctrl+3 gives "3".
        QTest::sendKeyEvent(QTest::Click, &window.field().Widget(), row.key, row.typed, row.modifiers);
        EXPECT_EQ(Log().entries, field);
        Log().entries.clear();
        QTest::sendKeyEvent(QTest::Click, &plain.Frame(), row.key, row.typed, row.modifiers);
        EXPECT_EQ(Log().entries, plainWindow);
    }
}

// Typing "a1b2" gives "ab": each digit's KeyDown returns true and the digit never reaches the
// text. A modifier pressed alone raises no KeyDown at all.
TEST_F(WindowTest, TrueSwallowsTheKeyAndALoneShiftRaisesNothing) {
    class TestWnd& window = ActiveTestWnd();
    Log().swallowDigits = true;
    window.field().SetFocus();
    QTest::keyClicks(&window.field().Widget(), "a1b2");
    EXPECT_EQ(window.field().Text(), "ab");

    Log().entries.clear();
    QTest::keyClick(&window.field().Widget(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(Log().entries.empty());
}

// KeyDown hears the Tab and returns false, yet the field stays empty because Tab moves the focus
// instead. QTRY_VERIFY polls, as focus changes may arrive through the event loop.
TEST_F(WindowTest, TabPassesThroughKeyDownAndMovesTheFocusInTabIndexOrder) {
    class TestWnd& window = ActiveTestWnd();
    window.field().SetFocus();
    QTRY_VERIFY(window.field().Widget().hasFocus());
    QTest::keyClick(&window.field().Widget(), Qt::Key_Tab);
    EXPECT_TRUE(Logged("field.KeyDown \t"));
    QTRY_VERIFY(window.other().Widget().hasFocus());
    EXPECT_EQ(window.field().Text(), "");
}

// The other field has no KeyDown handler, so Return goes unhandled and reaches the window's
// default button, whose Action is logged.
TEST_F(WindowTest, ReturnThatNoControlTakesPushesTheDefaultButton) {
    class TestWnd& window = ActiveTestWnd();
    window.other().SetFocus();
    QTest::keyClick(&window.other().Widget(), Qt::Key_Return);
    EXPECT_TRUE(Logged("button.Action"));
}

// MouseDown is logged at the press with the button's own coordinates, and Action only after the
// release.
TEST_F(WindowTest, MouseDownComesOnThePressBeforeTheRelease) {
    class TestWnd& window = ActiveTestWnd();
    QWidget& button = window.button().Widget();
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    EXPECT_EQ(Log().entries, std::vector<std::string>{"button.MouseDown 5,7"});
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    EXPECT_EQ(Log().entries, (std::vector<std::string>{"button.MouseDown 5,7", "button.Action"}));
}

// Setting r2 clears r1, and clearing r2 by code then leaves neither selected, while the widget
// keeps autoExclusive on. Changes made by code raise no Action; each user click raises one, even
// the second click, which leaves the value as it was.
TEST_F(WindowTest, RadioPairCanBeFullyUnselectedByCodeAndActionIsTheUsersOnly) {
    class TestWnd& window = ActiveTestWnd();
    window.r1().Value(true);
    EXPECT_TRUE(window.r1().Value());
    window.r2().Value(true);
    EXPECT_FALSE(window.r1().Value());
    window.r2().Value(false);
    EXPECT_FALSE(window.r1().Value());
    EXPECT_FALSE(window.r2().Value());
    EXPECT_FALSE(Logged("r1.Action"));

    QTest::mouseClick(&window.r1().Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 9));
    QTest::mouseClick(&window.r1().Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 9));
    EXPECT_EQ(std::count(Log().entries.begin(), Log().entries.end(), "r1.Action"), 2);
    EXPECT_TRUE(window.r1().Value());
    EXPECT_TRUE(static_cast<QRadioButton&>(window.r1().Widget()).autoExclusive());
}

// The inner label's widget goes hidden with its parent box. The label's own Visible stays true, so
// showing the box shows the label again.
TEST_F(WindowTest, HidingAGroupBoxHidesItsChildrenWhoKeepTheirOwnVisible) {
    class TestWnd& window = ActiveTestWnd();
    EXPECT_TRUE(window.inner().Widget().isVisible());
    window.box().Visible(false);
    EXPECT_FALSE(window.inner().Widget().isVisible());
    EXPECT_TRUE(window.inner().Visible());
    window.box().Visible(true);
    EXPECT_TRUE(window.inner().Widget().isVisible());
}

// Repeated Show and Hide calls change nothing further. The accessor builds the window once, and
// the window has its designed content size, a fixed frame size, a close button but no maximise
// button, and the title "Test".
TEST_F(WindowTest, ShowAndHideRepeatHarmlesslyAndTheSizeIsTheDesigns) {
    class TestWnd& window = ActiveTestWnd();
    window.Show();
    window.Show();
    EXPECT_TRUE(window.Visible());
    window.Hide();
    window.Hide();
    EXPECT_FALSE(window.Visible());
    window.Show();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(&TestWnd(), &window);
    EXPECT_EQ(Log().constructed, 1);
    EXPECT_EQ(window.Content().size(), QSize(400, 300));
    EXPECT_EQ(window.Frame().minimumSize(), window.Frame().maximumSize());
    EXPECT_FALSE(window.Frame().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.Frame().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window.Frame().windowTitle(), "Test");
}

// Closing the frame runs Close and drops the window from the accessor. Deletion comes later
// through the event loop, so destroyed is polled. The next accessor call builds a new window that
// is already visible.
TEST_F(WindowTest, TheAccessorGivesTheSameWindowUntilItIsClosed) {
    class TestWnd& first = ActiveTestWnd();
    EXPECT_EQ(&TestWnd(), &first);
    first.Frame().close();
    EXPECT_TRUE(Logged("Close"));
    EXPECT_EQ(GetImplicitWindow("TestWnd.TestWnd"), nullptr);
    QTRY_COMPARE(Log().destroyed, 1);

    class TestWnd& second = TestWnd();
    EXPECT_EQ(Log().constructed, 2);
    EXPECT_EQ(&TestWnd(), &second);
    EXPECT_TRUE(second.Visible());
}

// The report names the exception's class, the handler and the message. An exception of a type
// without a message gets fixed wording. The failed handler counts as false, so "x" is typed. The
// next key, with no failure, adds no second report.
TEST_F(WindowTest, AnExceptionOfAnyTypeInAHandlerIsReportedOnceAndTheWindowGoesOn) {
    const struct {
        const char* what;
        std::function<void()> failure;
        const char* report;
    } rows[] = {
        {"a runtime exception", [] { throw NilObjectException("the test's key"); },
         "An unhandled NilObjectException occurred in field.KeyDown: the test's key is nil"},
        {"an int", [] { throw 7; },
         "An unhandled exception occurred in field.KeyDown: of a type that carries no message"},
    };
    class TestWnd& window = ActiveTestWnd();
    window.field().SetFocus();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        m_messages.clear();
        window.field().Text("");
        Log().keyFailure = row.failure;
        QTest::keyClick(&window.field().Widget(), Qt::Key_X);
        EXPECT_EQ(m_messages, std::vector<std::string>({row.report}));
        EXPECT_EQ(window.field().Text(), "x") << "a failed handler counts as False";

        Log().keyFailure = nullptr;
        QTest::keyClick(&window.field().Widget(), Qt::Key_Y);
        EXPECT_EQ(window.field().Text(), "xy");
        EXPECT_EQ(m_messages.size(), 1u);
    }
}

// An unknown name throws NilObjectException, a control of another class throws
// IllegalCastException, and a second control under a name already used throws RuntimeException.
TEST_F(WindowTest, ControlAccessorsCheckNameAndClass) {
    class TestWnd& window = TestWnd();
    EXPECT_THROW(window.ControlAs<Label>("nothing"), NilObjectException);
    EXPECT_THROW(window.ControlAs<Label>("field"), IllegalCastException);
    EXPECT_EQ(window.field().KeyDown.Signature(), "( TextField, String ) as Boolean");
    EXPECT_THROW(window.AddControl("field", std::make_unique<Label>()), RuntimeException);
}

// The answers come from the events each window overrides. TestWnd overrides Close and Activate but
// not the window's own KeyDown; its KeyDown belongs to the field. PlainWnd overrides KeyDown and
// not Close.
TEST_F(WindowTest, IsEventImplementedAnswersFromTheHandledEvents) {
    class TestWnd& window = TestWnd();
    EXPECT_TRUE(window.IsEventImplemented("Close"));
    EXPECT_TRUE(window.IsEventImplemented("Activate"));
    EXPECT_FALSE(window.IsEventImplemented("KeyDown"));
    EXPECT_TRUE(PlainWnd().IsEventImplemented("KeyDown"));
    EXPECT_FALSE(PlainWnd().IsEventImplemented("Close"));
}

// Only "TestItem", added by TestWnd's AddMenuHandlers, has a handler. RunMenuHandler returns false
// for a name it does not know.
TEST_F(WindowTest, MenuHandlersRunByItemName) {
    class TestWnd& window = TestWnd();
    EXPECT_TRUE(window.HasMenuHandler("TestItem"));
    EXPECT_FALSE(window.HasMenuHandler("Other"));
    EXPECT_TRUE(window.RunMenuHandler("TestItem"));
    EXPECT_TRUE(Logged("TestItem"));
    EXPECT_FALSE(window.RunMenuHandler("Other"));
}

// Quit, an entry that enables itself, is the application's, not one window's.
TEST_F(WindowTest, AWindowWithoutAMenuBarOfItsOwnTakesTheShortcutOfTheApplicationsQuitEntry) {
    class QuittingApplication : public Application {
    public:
        // This answers false for every event name, so the application itself handles nothing.
        bool IsEventImplemented(std::string_view) const override { return false; }
    };
    auto bar = std::make_shared<MenuBar>();
    auto file = std::make_shared<MenuItem>();
    file->Text("File");
    bar->AddMenu(file);
    auto quit = std::make_shared<QuitMenuItem>();
    quit->Text("Quit");
    quit->CommandKey("Ctrl+Q");
    quit->AutoEnable(true);
    file->AddMenu(quit);
    auto application = std::make_unique<QuittingApplication>();
    application->MenuBar(bar);
    // The application object is registered for the whole process, so it is unregistered at the end
    // for later tests.
    RuntimeRegisterAppObject(std::move(application));
    const struct {
        const char* what;
        std::function<void(Window&)> arrange;
    } cases[] = {
        {"without a bar", [](Window&) {}},
        {"with the application's bar given later",
         [&bar](Window& window) {
             window.MenuBar(bar);
             // The bar must be visible before the shortcut is sent, so the key goes through a
             // window that shows the bar.
             ASSERT_TRUE(QTest::qWaitFor([&window] { return window.Frame().menuWidget()->isVisible(); }));
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Each case starts with a fresh window, so the bar from the second case cannot carry over.
        DiscardImplicitWindows();
        class TestWnd& window = ActiveTestWnd();
        row.arrange(window);
        // Quit is given 7 here, so the expected 0 after Ctrl+Q tells the shortcut's own quit apart
        // from this call.
        Quit(7);

        QTest::keyClick(&window.Frame(), Qt::Key_Q, Qt::ControlModifier);

        // The expected 0 shows that Ctrl+Q reached the application's Quit entry in both cases.
        EXPECT_EQ(RuntimeExit(), 0);
    }
    RuntimeRegisterAppObject(nullptr);
}

// Adding a menu bar leaves the content at 400 by 300 and puts it below the bar, growing the frame
// instead. The position is polled because the layout settles later.
TEST_F(WindowTest, AMenuBarSitsAboveTheContentAreaOfTheDesignedSize) {
    class TestWnd& window = ActiveTestWnd();
    EXPECT_EQ(window.MenuBar(), nullptr);
    auto bar = std::make_shared<MenuBar>();
    auto file = std::make_shared<MenuItem>();
    file->Name("FileMenu");
    file->Text("File");
    bar->AddMenu(file);
    window.MenuBar(bar);
    EXPECT_EQ(window.MenuBar(), bar);
    ASSERT_NE(window.Frame().menuWidget(), nullptr);
    EXPECT_EQ(window.Content().size(), QSize(400, 300));
    QTRY_VERIFY(window.Content().mapTo(&window.Frame(), QPoint(0, 0)).y() >= window.Frame().menuWidget()->height());
    EXPECT_EQ(window.Content().size(), QSize(400, 300));
}

TEST_F(WindowTest, APlainBoxGetsEveryKeyAndEveryPressAlsoOnItsLabelAndCanvas) {
    class PlainWnd& window = PlainWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.Frame()));
    // PlainWnd is frameless, and it gets Q and Tab in KeyDown; Tab does not move the focus here.
    EXPECT_TRUE(window.Frame().windowFlags().testFlag(Qt::FramelessWindowHint));
    QTest::keyClick(&window.Frame(), Qt::Key_Q);
    QTest::keyClick(&window.Frame(), Qt::Key_Tab);
    // Pressed through the toolkit window, so that the press finds its widget as a user's would.
    for (const QPoint at : {QPoint(20, 50), QPoint(100, 125)}) {
        // Points are given in content coordinates, and MouseDown logs them in those coordinates,
        // even over the label and the canvas.
        const QPoint inFrame = window.Content().mapTo(&window.Frame(), at);
        QTest::mousePress(window.Frame().windowHandle(), Qt::LeftButton, Qt::NoModifier, inFrame);
        QTest::mouseRelease(window.Frame().windowHandle(), Qt::LeftButton, Qt::NoModifier, inFrame);
    }
    EXPECT_EQ(Log().entries, (std::vector<std::string>{"PlainWnd.KeyDown q", "PlainWnd.KeyDown \t",
                                                       "PlainWnd.MouseDown 20,50", "PlainWnd.MouseDown 100,125"}));
}

// A picture made for a sharper screen, shown on a plain one: drawn at its
// logical size, each screen pixel the average of the two picture columns it
// covers, not every other column dropped.
TEST_F(WindowTest, ATwiceSizedBackdropOnAPlainScreenIsDrawnSmoothlyAtItsLogicalSize) {
    // Smoothing is only measured at a device pixel ratio of 1.
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 1);
    // Each column is black or white in turn. At a device pixel ratio of 2, the 200-pixel picture
    // is 100 logical pixels wide. Averaging each pair of columns gives a grey near 128, while
    // dropping every other column would give 0 or 255.
    QImage stripes(200, 200, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, x % 2 == 0 ? 0xff000000 : 0xffffffff);
    stripes.setDevicePixelRatio(2);
    Canvas& canvas = TestWnd().canvas();
    canvas.Backdrop(std::make_shared<QPixmap>(QPixmap::fromImage(stripes)));

    const QImage drawn = canvas.Widget().grab().toImage();
    ASSERT_EQ(drawn.size(), QSize(100, 100));
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 50), QPoint(50, 1), QPoint(99, 99)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        EXPECT_NEAR(qGray(drawn.pixel(at)), 128, 8);
    }
}

// F keys, Home, End and the like, sent with no text, raise KeyDown with an empty text. Modifier
// and lock keys alone raise nothing.
TEST_F(WindowTest, AWindowGetsKeysWithoutAKeyTextAsEmptyTextsButNoModifierAlone) {
    class PlainWnd& window = PlainWnd();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.Frame()));
    // Given without a text, as the toolkit knows none for these keys.
    const auto click = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, &window.Frame(), key, QString(), modifiers);
    };
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F12, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
                              Qt::Key_Insert, Qt::Key_Pause}) {
        Log().entries.clear();
        click(key);
        EXPECT_EQ(Log().entries, std::vector<std::string>{"PlainWnd.KeyDown "})
            << QKeySequence(key).toString().toStdString();
    }
    Log().entries.clear();
    click(Qt::Key_Shift, Qt::ShiftModifier);
    click(Qt::Key_Control, Qt::ControlModifier);
    click(Qt::Key_Alt, Qt::AltModifier);
    click(Qt::Key_AltGr);
    click(Qt::Key_Meta, Qt::MetaModifier);
    click(Qt::Key_CapsLock);
    click(Qt::Key_NumLock);
    EXPECT_TRUE(Log().entries.empty());
}

TEST_F(WindowTest, ASingleShotTimerFiresNotEarlyAndThenStops) {
    QElapsedTimer elapsed;
    elapsed.start();
    PlainWnd();
    // The timeout is generous so a slow machine still sees the firing; the lower bound is checked
    // next.
    QTRY_VERIFY_WITH_TIMEOUT(Log().entries == std::vector<std::string>{"Timer1.Action"}, 5000);
    EXPECT_GE(elapsed.elapsed(), 300);
    // After its single firing the timer's mode is Off.
    EXPECT_EQ(PlainWnd().Timer1().RunMode(), Timer::Off);
}

TEST_F(WindowTest, HidingAWindowTurnsItsTimersOffUntilTheyAreSetAgain) {
    // The manual clock makes firings depend only on AdvanceManualClock, not on real time.
    Timer::UseManualClock(true);
    class PlainWnd& window = PlainWnd();
    window.Hide();
    // Hiding sets the mode to Off, and showing again does not restore it, so no firing comes in
    // the next 10000 ms.
    EXPECT_EQ(window.Timer1().RunMode(), Timer::Off);
    window.Show();
    Timer::AdvanceManualClock(10000);
    EXPECT_TRUE(Log().entries.empty());

    // Setting Single again starts a fresh 300 ms wait.
    window.Timer1().RunMode(Timer::Single);
    Timer::AdvanceManualClock(300);
    EXPECT_EQ(Log().entries, std::vector<std::string>{"Timer1.Action"});
}

TEST_F(WindowTest, OnTheManualClockATimerFiresOnlyAsTimeIsMovedOnceOrEveryPeriod) {
    Timer::UseManualClock(true);
    Timer& timer = PlainWnd().Timer1();
    const auto firings = [] { return std::count(Log().entries.begin(), Log().entries.end(), "Timer1.Action"); };

    Timer::AdvanceManualClock(299);
    EXPECT_EQ(firings(), 0);
    Timer::AdvanceManualClock(1);
    EXPECT_EQ(firings(), 1);
    Timer::AdvanceManualClock(10000);
    EXPECT_EQ(firings(), 1) << "a single shot";

    // The period counts from the change of mode: 1000 ms covers firings at 300, 600 and 900, three
    // more in all.
    timer.RunMode(Timer::Multiple);
    Timer::AdvanceManualClock(1000);
    EXPECT_EQ(firings(), 4) << "at 300, 600 and 900 after the change";
    // Without Reset, the next firing would come at 1200 after the change, within the next 299 ms.
    // Reset at 1000 moves it to 1300, so no firing comes.
    timer.Reset();
    Timer::AdvanceManualClock(299);
    EXPECT_EQ(firings(), 4) << "Reset counts from now";
    timer.RunMode(Timer::Off);
    Timer::AdvanceManualClock(10000);
    EXPECT_EQ(firings(), 4);
}

TEST_F(WindowTest, DesignedTextsFitTheirRectanglesAtSizeTwelve) {
    class TestWnd& window = TestWnd();
    Label& label = window.NewControl<Label>("sdText");
    // The label's design is given as property bytes. The test checks that at font size 12 the
    // text's preferred width and line height fit the designed rectangle.
    SetProperties(label, Design()
                             .String("Value", "Standard Deviation")
                             .String("FontName", "System")
                             .Single("FontSize", 12)
                             .ByteEnumeration("FontUnit", 0)
                             .Integer("Width", 110)
                             .Integer("Height", 18)
                             .Bytes());
    EXPECT_LE(label.Widget().sizeHint().width(), 110);
    EXPECT_LE(label.Widget().fontMetrics().height(), 18);

    RadioButton& radio = window.NewControl<RadioButton>("iBtn");
    SetProperties(radio, Design()
                             .String("Caption", "Independent Means")
                             .Single("FontSize", 12)
                             .Integer("Width", 150)
                             .Integer("Height", 18)
                             .Bytes());
    EXPECT_LE(radio.Widget().sizeHint().width(), 150);
    EXPECT_LE(radio.Widget().fontMetrics().height(), 18);

    // A shorter caption with a narrower width must still fit after changes made at run time.
    radio.Caption("Related Means");
    radio.Width(115);
    EXPECT_LE(radio.Widget().sizeHint().width(), 115);
}

}  // namespace
