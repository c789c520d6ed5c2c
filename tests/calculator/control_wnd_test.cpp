// The main window through its widgets, as a user meets it: what shows when it
// opens, "Calculate" with its results and its messages, the key filter, the
// test selection, "Clear", the byline, activation, the menus and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "about_wnd.h"
#include "alert.h"
#include "control_wnd.h"
#include "globals.h"
#include "implicit_window.h"
#include "menu.h"
#include "message_dialog.h"
#include "pictures.h"
#include "qwindow.h"
#include "runtime.h"
#include "text_number.h"

namespace {

enum class Choice { None, Independent, Related };

struct Typed {
    std::string m1{}, m2{}, sd1{}, sd2{}, n1{}, n2{}, r{};
};

void ResetGlobals() {
    Globals::btn = 0;
    Globals::t = 0;
    Globals::k1 = 0;
    Globals::p = 0;
}

class ControlWndTest : public testing::Test {
protected:
    void SetUp() override {
        DiscardImplicitWindows();
        ResetGlobals();
        MessageDialog::SetPresenter([this](const std::string& text) { m_messages.push_back(text); });
        SetBeepSound([this] { ++m_beeps; });
        // As in the program, the splash window exists before the main window.
        AboutWnd().Hide();
        m_window = &ControlWnd();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window->Frame()));
    }

    void TearDown() override {
        DiscardImplicitWindows();
        MessageDialog::SetPresenter({});
        SetBeepSound({});
        ResetGlobals();
    }

    class ControlWnd& W() { return *m_window; }

    void Choose(Choice test) {
        if (test == Choice::None) return;
        RadioButton& button = test == Choice::Independent ? W().IBtn() : W().RBtn();
        QTest::mouseClick(&button.Widget(), Qt::LeftButton, {}, QPoint(8, button.Widget().height() / 2));
    }

    static void Type(TextField& field, const std::string& text) {
        QTest::keyClicks(&field.Widget(), QString::fromStdString(text));
    }

    void TypeAll(const Typed& typed) {
        Type(W().m1fld(), typed.m1);
        Type(W().m2fld(), typed.m2);
        Type(W().sd1fld(), typed.sd1);
        Type(W().sd2fld(), typed.sd2);
        Type(W().n1fld(), typed.n1);
        Type(W().n2fld(), typed.n2);
        Type(W().rfld(), typed.r);
    }

    void Calculate() { QTest::mouseClick(&W().CalcBtn().Widget(), Qt::LeftButton); }

    static bool Seen(RectControl& control) { return control.Widget().isVisible(); }

    static bool GetsFocus(RectControl& control) {
        return QTest::qWaitFor([&control] { return control.Widget().hasFocus(); }, 2000);
    }

    // The controls a user sees, by name.
    std::vector<std::string> SeenControls() {
        std::vector<std::string> seen;
        for (RectControl* control : AllControls())
            if (Seen(*control)) seen.push_back(control->Name());
        return seen;
    }

    std::vector<RectControl*> AllControls() {
        return {&W().n2text(),      &W().rfld(),        &W().GroupBox2(),   &W().m2fld(),       &W().sd2fld(),
                &W().n2fld(),       &W().StaticText3(), &W().StaticText4(), &W().Sep2(),        &W().rtext(),
                &W().GroupBox1(),   &W().m1fld(),       &W().sd1fld(),      &W().n1fld(),       &W().StaticText1(),
                &W().StaticText2(), &W().StaticText7(), &W().Sep1(),        &W().HarnetTitle(), &W().CalcBtn(),
                &W().ClearBtn(),    &W().copyright(),   &W().tfld(),        &W().pfld(),        &W().dtail(),
                &W().IBtn(),        &W().RBtn(),        &W().typeBox(),     &W().ttext(),       &W().dfFld(),
                &W().dfText(),      &W().StaticText5(), &W().PushButton1()};
    }

    std::vector<std::string> ResultTexts() { return {W().dfFld().Text(), W().tfld().Text(), W().pfld().Text()}; }

    class ControlWnd* m_window = nullptr;
    std::vector<std::string> m_messages;
    int m_beeps = 0;
};

const std::vector<std::string> kOpeningLook = {"HarnetTitle", "CalcBtn",  "ClearBtn",   "IBtn",
                                               "RBtn",        "typeBox", "StaticText5", "PushButton1"};
const std::vector<std::string> kResults = {"dtail", "ttext", "dfText", "tfld", "pfld", "dfFld"};

TEST_F(ControlWndTest, OpensWithTheTestChoiceAndTheButtonsOnlyInAFixedWindowWithTheProgramsMenuBar) {
    EXPECT_EQ(W().Frame().windowTitle(), "Vornel");
    EXPECT_EQ(W().Content().size(), QSize(500, 400));
    EXPECT_FALSE(W().Frame().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(W().Frame().minimumSize(), W().Frame().maximumSize()) << "not resizable";
    EXPECT_EQ(W().MenuBar(), Menu());
    ASSERT_NE(tlarge(), nullptr);
    EXPECT_EQ(W().HarnetTitle().Backdrop(), tlarge());

    std::vector<std::string> seen = SeenControls();
    std::sort(seen.begin(), seen.end());
    std::vector<std::string> expected = kOpeningLook;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);

    for (RectControl* control : AllControls()) {
        const bool disabled = std::find(kResults.begin(), kResults.end(), control->Name()) != kResults.end();
        EXPECT_EQ(control->Enabled(), !disabled) << control->Name();
        if (auto* field = dynamic_cast<TextField*>(control)) {
            EXPECT_EQ(field->Text(), "") << control->Name();
        }
    }
    EXPECT_FALSE(W().IBtn().Value());
    EXPECT_FALSE(W().RBtn().Value());
    EXPECT_EQ(W().IBtn().Caption(), "Independent Means");
    EXPECT_EQ(W().RBtn().Caption(), "Related Means");
    EXPECT_EQ(W().CalcBtn().Caption(), "Calculate");
    EXPECT_EQ(W().ClearBtn().Caption(), "Clear");
    EXPECT_EQ(W().PushButton1().Caption(), "?");
    EXPECT_EQ(W().copyright().Text(), "Vornel 4.0, copyright 2026 the Vornel developers");

    // A field inside a sample box sits at window coordinates; n2fld and rfld share one rectangle.
    EXPECT_EQ(W().m1fld().Widget().mapTo(&W().Content(), QPoint(0, 0)), QPoint(52, 192));
    EXPECT_EQ(W().n2fld().Widget().mapTo(&W().Content(), QPoint(0, 0)),
              W().rfld().Widget().mapTo(&W().Content(), QPoint(0, 0)));
    EXPECT_EQ(W().StaticText5().TextColor().value, 0xFFFFFFu) << "present but unreadable on the white window";
}

TEST_F(ControlWndTest, TheAccessorKeepsOneWindow) {
    EXPECT_EQ(&ControlWnd(), m_window);
}

struct WorkedExample {
    const char* what;
    Choice test;
    Typed typed;
    std::vector<std::string> shown;  // df, t, p
};

void PrintTo(const WorkedExample& example, std::ostream* out) { *out << example.what; }

class WorkedExampleTest : public ControlWndTest, public testing::WithParamInterface<WorkedExample> {};

TEST_P(WorkedExampleTest, ShowsDfTAndPWithTheirCaptions) {
    Choose(GetParam().test);
    TypeAll(GetParam().typed);
    Calculate();

    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    EXPECT_EQ(ResultTexts(), GetParam().shown);
    for (const std::string& name : kResults) {
        auto* control = dynamic_cast<RectControl*>(W().ControlByName(name));
        EXPECT_TRUE(Seen(*control)) << name;
        if (name != "dtail") {
            EXPECT_TRUE(control->Enabled()) << name;
        }
    }
    EXPECT_FALSE(W().dtail().Enabled()) << "the caption is shown, its enabled state stays";

    Calculate();
    EXPECT_EQ(ResultTexts(), GetParam().shown) << "a second press shows the same again";
}

INSTANTIATE_TEST_SUITE_P(
    ThreeExamples, WorkedExampleTest,
    testing::Values(
        WorkedExample{"independent", Choice::Independent, {"10", "12", "2", "3", "20", "25", ""}, {"43", "-2.558", ".0141"}},
        WorkedExample{"related", Choice::Related, {"10", "12", "2", "3", "20", "", "0.5"}, {"19", "-3.381", ".0031"}},
        WorkedExample{"p floored for display", Choice::Independent, {"20", "10", "1", "1", "50", "50", ""},
                      {"98", "+50.000", ".0001"}}),
    [](const testing::TestParamInfo<WorkedExample>& info) { return std::to_string(info.index); });

TEST_F(ControlWndTest, ReturnPushesCalculate) {
    Choose(Choice::Independent);
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    QTest::keyClick(&W().n1fld().Widget(), Qt::Key_Return);
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"}));
}

struct EntryErrorCase {
    Choice test;
    Typed typed;
    const char* message;
    const char* focus;  // nullptr: the focus stays
};

void PrintTo(const EntryErrorCase& row, std::ostream* out) { *out << '"' << row.message << '"'; }

class EntryErrorTest : public ControlWndTest, public testing::WithParamInterface<EntryErrorCase> {};

TEST_P(EntryErrorTest, ShowsTheMessageMovesTheFocusAndLeavesTheResults) {
    const EntryErrorCase& row = GetParam();
    Choose(row.test);
    TypeAll(row.typed);
    Calculate();

    EXPECT_EQ(m_messages, std::vector<std::string>({row.message}));
    if (row.focus != nullptr) {
        auto* field = dynamic_cast<RectControl*>(W().ControlByName(row.focus));
        EXPECT_TRUE(GetsFocus(*field)) << row.focus;
    } else {
        EXPECT_EQ(QApplication::focusWidget(), &W().CalcBtn().Widget()) << "where the click put it";
    }
    for (const std::string& name : kResults)
        EXPECT_FALSE(Seen(*dynamic_cast<RectControl*>(W().ControlByName(name)))) << name;
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"", "", ""}));
}

constexpr const char* kSampleRange = "N for each sample must range from 2-9999";
constexpr const char* kNegative = "Standard deviation must not be negative";

INSTANTIATE_TEST_SUITE_P(
    InCheckingOrder, EntryErrorTest,
    testing::Values(
        EntryErrorCase{Choice::None, {"10", "12", "2", "3", "20", "25", "0.5"},
                       "Select Independent or Related t-test and then enter appropriate data", nullptr},
        EntryErrorCase{Choice::Independent, {}, "Please enter the mean of the 1st sample", "m1fld"},
        EntryErrorCase{Choice::Independent, {"10"}, "Please enter the mean of the 2nd sample", "m2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12"}, "Please enter the standard deviation of the 1st sample",
                       "sd1fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2"}, "Please enter the standard deviation of the 2nd sample",
                       "sd2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3"}, "Please enter the N of the 1st sample", "n1fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3", "20"}, "Please enter the N of the 2nd sample", "n2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3", "1.99", "10000"}, kSampleRange, "n1fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "2", "3", "2.9", "10000"}, kSampleRange, "n2fld"},
        EntryErrorCase{Choice::Independent, {"10", "12", "-2", "3", "20", "25"}, kNegative, "sd1fld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "3", "20", "25"},
                       "Please enter the correlation between Sample 1 and Sample 2", "rfld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "3", "1", "", "2"}, "N of paired samples must range from 2-9999",
                       "n1fld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "3", "20", "", "1.0001"},
                       "Correlation must range from -1.00 thru +1.00", "rfld"},
        EntryErrorCase{Choice::Related, {"10", "12", "2", "-3", "20", "", "1"}, kNegative, "sd2fld"}));

TEST_F(ControlWndTest, AFailedCheckLeavesEarlierResultsOnScreen) {
    Choose(Choice::Independent);
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    Calculate();
    ASSERT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"}));

    Type(W().n2fld(), "000");
    Calculate();

    EXPECT_EQ(m_messages, std::vector<std::string>({kSampleRange}));
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"}));
    for (const std::string& name : kResults)
        EXPECT_TRUE(Seen(*dynamic_cast<RectControl*>(W().ControlByName(name)))) << name;
}

TEST_F(ControlWndTest, ZeroDeviationsShowInfiniteAndNotANumberAsFormatted) {
    Choose(Choice::Independent);
    TypeAll({"5", "4", "0", "0", "20", "25", ""});
    Calculate();
    EXPECT_EQ(ResultTexts(),
              std::vector<std::string>({"43", Format(std::numeric_limits<double>::infinity(), "+####.000"), ".0001"}));

    QTest::keyClick(&W().m2fld().Widget(), Qt::Key_Backspace);
    Type(W().m2fld(), "5");
    Calculate();
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ResultTexts(),
              std::vector<std::string>({"43", Format(notANumber, "+####.000"), Format(notANumber, ".0000")}));
    EXPECT_TRUE(std::isnan(Globals::p));
    EXPECT_TRUE(m_messages.empty());
}

struct KeyCase {
    const char* what;
    Qt::Key key;
    char character;  // 0: a key without one
    bool taken;
};

// Each field starts holding "5".
const std::vector<KeyCase> kKeys = {
    {"comma (44)", Qt::Key_Comma, ',', false},     {"minus (45)", Qt::Key_Minus, '-', true},
    {"point (46)", Qt::Key_Period, '.', true},     {"solidus (47)", Qt::Key_Slash, '/', true},
    {"zero (48)", Qt::Key_0, '0', true},           {"nine (57)", Qt::Key_9, '9', true},
    {"colon (58)", Qt::Key_Colon, ':', false},     {"backspace (8)", Qt::Key_Backspace, 0, true},
    {"tab (9)", Qt::Key_Tab, 0, true},             {"return (13)", Qt::Key_Return, 0, false},
    {"space (32)", Qt::Key_Space, ' ', false},     {"delete (127)", Qt::Key_Delete, 0, false},
    {"letter a", Qt::Key_A, 'a', false},           {"letter Z", Qt::Key_Z, 'Z', false},
};

std::string TextAfter(const KeyCase& key) {
    if (!key.taken || key.key == Qt::Key_Tab) return "5";
    if (key.key == Qt::Key_Backspace) return "";
    return std::string("5") + key.character;
}

void Press(QWidget& widget, const KeyCase& key) {
    if (key.character != 0)
        QTest::keyClick(&widget, key.character);
    else
        QTest::keyClick(&widget, key.key);
}

TEST_F(ControlWndTest, MeanAndDeviationFieldsTakeOnlyNumericKeysAndSoundTheAlertForOthers) {
    Choose(Choice::Independent);
    for (TextField* field : {&W().m1fld(), &W().sd1fld(), &W().m2fld(), &W().sd2fld()}) {
        for (const KeyCase& key : kKeys) {
            SCOPED_TRACE(field->Name() + ": " + key.what);
            field->Text("5");
            field->Widget().setFocus();
            m_beeps = 0;
            Press(field->Widget(), key);
            EXPECT_EQ(field->Text(), TextAfter(key));
            EXPECT_EQ(m_beeps, key.taken ? 0 : 1);
        }
    }
    EXPECT_TRUE(m_messages.empty()) << "Return in a filtered field never reaches Calculate";
    W().m1fld().Text("");
    Type(W().m1fld(), "-1.2-/.");
    EXPECT_EQ(W().m1fld().Text(), "-1.2-/.") << "the filter looks at the one key only";
}

TEST_F(ControlWndTest, KeysWithoutAKeyTextPassTheFilterUnaskedSoHomeAndEndStillMoveTheCursor) {
    Choose(Choice::Independent);
    for (TextField* field : {&W().m1fld(), &W().sd1fld(), &W().m2fld(), &W().sd2fld()}) {
        SCOPED_TRACE(field->Name());
        auto& edit = static_cast<QLineEdit&>(field->Widget());
        field->Text("12.5");
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_Home);
        EXPECT_EQ(edit.cursorPosition(), 0);
        QTest::keyClick(&edit, Qt::Key_End);
        EXPECT_EQ(edit.cursorPosition(), 4);
        QTest::keyClick(&edit, Qt::Key_F1);
        EXPECT_EQ(field->Text(), "12.5");
    }
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(ControlWndTest, SizeAndCorrelationFieldsTakeEveryKeySilently) {
    Choose(Choice::Related);
    for (TextField* field : {&W().n1fld(), &W().n2fld(), &W().rfld()}) {
        SCOPED_TRACE(field->Name());
        Type(*field, "ab, :Z9");
        EXPECT_EQ(field->Text(), "ab, :Z9");
    }
    EXPECT_EQ(m_beeps, 0);
}

TEST_F(ControlWndTest, ChoosingATestShowsItsFieldsAndSwitchingKeepsEveryText) {
    Choose(Choice::Independent);
    EXPECT_EQ(Globals::btn, 1);
    EXPECT_TRUE(GetsFocus(W().m1fld()));
    for (RectControl* control : {static_cast<RectControl*>(&W().m1fld()), static_cast<RectControl*>(&W().n2fld()),
                                 static_cast<RectControl*>(&W().n2text()), static_cast<RectControl*>(&W().StaticText4())})
        EXPECT_TRUE(Seen(*control)) << control->Name();
    for (RectControl* control : {static_cast<RectControl*>(&W().rfld()), static_cast<RectControl*>(&W().rtext()),
                                 static_cast<RectControl*>(&W().Sep1()), static_cast<RectControl*>(&W().Sep2())})
        EXPECT_FALSE(Seen(*control)) << control->Name();
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    Calculate();

    Choose(Choice::Related);
    EXPECT_EQ(Globals::btn, 2);
    EXPECT_TRUE(Seen(W().rfld()) && W().rfld().Enabled());
    EXPECT_TRUE(Seen(W().rtext()) && Seen(W().Sep1()) && Seen(W().Sep2()));
    EXPECT_FALSE(Seen(W().n2fld()) || Seen(W().n2text()));
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"43", "-2.558", ".0141"})) << "results stay";
    EXPECT_TRUE(Seen(W().tfld()));
    Type(W().rfld(), "0.5");

    Choose(Choice::Independent);
    EXPECT_EQ(W().n2fld().Text(), "25");
    Choose(Choice::Related);
    EXPECT_EQ(W().rfld().Text(), "0.5");
    EXPECT_EQ(W().m1fld().Text(), "10");
    Calculate();
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"19", "-3.381", ".0031"}));
}

TEST_F(ControlWndTest, ClearRestoresTheOpeningLookForgetsTheTestAndTwiceIsLikeOnce) {
    Choose(Choice::Related);
    TypeAll({"10", "12", "2", "3", "20", "25", "0.5"});
    Calculate();
    ASSERT_TRUE(Seen(W().tfld()));

    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        QTest::mouseClick(&W().ClearBtn().Widget(), Qt::LeftButton);
        std::vector<std::string> seen = SeenControls();
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> expected = kOpeningLook;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(W().IBtn().Value() || W().RBtn().Value());
        EXPECT_EQ(Globals::btn, 0);
        for (TextField* field : {&W().m1fld(), &W().m2fld(), &W().sd1fld(), &W().sd2fld(), &W().n1fld(),
                                 &W().n2fld(), &W().rfld(), &W().dfFld()})
            EXPECT_EQ(field->Text(), "") << field->Name();
        EXPECT_EQ(W().tfld().Text(), "-3.381") << "hidden and disabled, not emptied";
        for (RectControl* control : {static_cast<RectControl*>(&W().rfld()), static_cast<RectControl*>(&W().tfld()),
                                     static_cast<RectControl*>(&W().pfld()), static_cast<RectControl*>(&W().dfFld()),
                                     static_cast<RectControl*>(&W().dfText())})
            EXPECT_FALSE(control->Enabled()) << control->Name();
    }

    Choose(Choice::Independent);
    EXPECT_FALSE(Seen(W().rfld()) || W().rfld().Enabled()) << "independent means leaves r disabled";
    Choose(Choice::Related);
    EXPECT_TRUE(Seen(W().rfld()) && W().rfld().Enabled());
}

TEST_F(ControlWndTest, CalculateAfterClearAsksForATestInsteadOfFocusingAHiddenField) {
    Choose(Choice::Independent);
    TypeAll({"10", "12", "2", "3", "20", "25", ""});
    QTest::mouseClick(&W().ClearBtn().Widget(), Qt::LeftButton);
    Calculate();
    EXPECT_EQ(m_messages, std::vector<std::string>({"Select Independent or Related t-test and then enter appropriate data"}));
    EXPECT_FALSE(W().m1fld().Widget().hasFocus());
}

TEST_F(ControlWndTest, ClearBeforeAnyTestChangesNothingThatShows) {
    QTest::mouseClick(&W().ClearBtn().Widget(), Qt::LeftButton);
    EXPECT_EQ(SeenControls().size(), kOpeningLook.size());
    EXPECT_EQ(Globals::btn, 0);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ControlWndTest, TheBylineShowsOnlyWhileThePointerIsOverTheTitle) {
    QTest::mouseMove(&W().Content(), QPoint(250, 350));
    ASSERT_FALSE(Seen(W().copyright()));
    QTest::mouseMove(&W().HarnetTitle().Widget(), QPoint(100, 30));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Seen(W().copyright()); }, 2000));
    QTest::mouseMove(&W().Content(), QPoint(250, 350));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Seen(W().copyright()); }, 2000));
}

TEST_F(ControlWndTest, APressOnTheFrameChangesNothingAndQuestionMarkOpensTheInformationWindow) {
    QTest::mouseClick(&W().typeBox().Widget(), Qt::LeftButton, {}, QPoint(295, 16));
    EXPECT_EQ(SeenControls().size(), kOpeningLook.size());
    EXPECT_FALSE(W().IBtn().Value() || W().RBtn().Value());
    EXPECT_EQ(Globals::btn, 0);

    QTest::mousePress(&W().PushButton1().Widget(), Qt::LeftButton);
    EXPECT_TRUE(Qwindow().Visible()) << "on the press, before the release";
    QTest::mouseRelease(&W().PushButton1().Widget(), Qt::LeftButton);
    EXPECT_TRUE(m_messages.empty());
}

// Desktops re-activate the main window whenever a box or another window closes.
TEST_F(ControlWndTest, ActivationHidesTheAboutBoxAndKeepsTheTestTheRadioButtonsShow) {
    struct Row {
        Choice test;
        std::int64_t btn;
    };
    for (const Row& row : {Row{Choice::None, 0}, Row{Choice::Independent, 1}, Row{Choice::Related, 2}}) {
        SCOPED_TRACE(row.btn);
        Choose(row.test);
        Globals::btn = 7;
        AboutWnd().Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&AboutWnd().Frame()));
        W().Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W().Frame()));
        EXPECT_FALSE(AboutWnd().Visible());
        EXPECT_EQ(Globals::btn, row.btn);
    }
    TypeAll({"10", "12", "2", "3", "20", "25", "0.5"});
    Calculate();
    EXPECT_EQ(ResultTexts(), std::vector<std::string>({"19", "-3.381", ".0031"}));
}

TEST_F(ControlWndTest, TheWindowMenuDisablesControlEnablesBothAboutItemsAndAboutShowsTheAboutBox) {
    W().ControlMenuItem()->Enabled(true);
    W().AboutMenuItem()->Enabled(false);
    W().AboutHarnet()->Enabled(false);

    QMenuBar* bar = W().Frame().menuBar();
    QMenu* windowMenu = nullptr;
    for (QAction* action : bar->actions())
        if (action->text() == "Window") windowMenu = action->menu();
    ASSERT_NE(windowMenu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(windowMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([windowMenu] { return windowMenu->isVisible(); }));

    EXPECT_FALSE(W().ControlMenuItem()->Enabled());
    EXPECT_TRUE(W().AboutMenuItem()->Enabled());
    EXPECT_TRUE(W().AboutHarnet()->Enabled());
    const QList<QAction*> actions = windowMenu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isEnabled() && actions[2]->isEnabled());

    QTest::mouseClick(windowMenu, Qt::LeftButton, {}, windowMenu->actionGeometry(actions[2]).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return AboutWnd().Visible(); }, 2000));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(ControlWndTest, EveryMenuItemAccessorFindsItsItem) {
    EXPECT_EQ(W().FileQuit(), Menu()->Lookup("FileQuit"));
    EXPECT_EQ(W().AboutHarnet(), Menu()->Lookup("AboutHarnet"));
    const std::vector<std::shared_ptr<MenuItem>> items = {
        W().UntitledMenu4(), W().WindowMenu(),      W().UntitledMenu5(), W().UntitledMenu6(), W().AboutMenuItem(),
        W().ControlMenuItem(), W().UntitledMenu0(), W().UntitledMenu7(), W().EditClear(),     W().EditPaste(),
        W().EditCopy(),      W().EditCut(),         W().UntitledMenu1(), W().EditUndo(),      W().UntitledMenu2(),
        W().UntitledMenu8(), W().FilePrint(),       W().UntitledMenu3()};
    for (const auto& item : items)
        EXPECT_EQ(item, Menu()->Lookup(item->Name()));
}

TEST_F(ControlWndTest, ClosingEndsTheProgramWithZeroAndLetsTheWindowGo) {
    Quit(7);
    W().Close();
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_EQ(GetImplicitWindow("ControlWnd.ControlWnd"), nullptr);
}

}  // namespace
