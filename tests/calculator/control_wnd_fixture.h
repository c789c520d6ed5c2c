// The main window as every suite of it starts: fresh, active, with the
// splash made before it, the clock held still, and the message boxes and the
// alert sound counted instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "about_wnd.h"
#include "alert.h"
#include "control_wnd.h"
#include "globals.h"
#include "implicit_window.h"
#include "message_dialog.h"
#include "timer.h"

enum class Choice { None, Independent, Related };

struct Typed {
    std::string m1{}, m2{}, sd1{}, sd2{}, n1{}, n2{}, r{};
};

inline void ResetGlobals() {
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
        // The splash's timer waits until a test moves the clock.
        Timer::UseManualClock(true);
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
        Timer::UseManualClock(false);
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

    // The controls a user sees, by name, sorted.
    std::vector<std::string> SeenControls() {
        std::vector<std::string> seen;
        for (RectControl* control : AllControls())
            if (Seen(*control)) seen.push_back(control->Name());
        std::sort(seen.begin(), seen.end());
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

    // A menu of the window's bar, opened as a user opens it; nil when it does not open.
    QMenu* OpenMenu(const QString& title) {
        QMenuBar* bar = W().Frame().menuBar();
        for (QAction* action : bar->actions()) {
            if (action->text() != title) continue;
            QMenu* menu = action->menu();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
            return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
        }
        return nullptr;
    }

    std::vector<std::string> ResultTexts() { return {W().dfFld().Text(), W().tfld().Text(), W().pfld().Text()}; }

    class ControlWnd* m_window = nullptr;
    std::vector<std::string> m_messages;
    int m_beeps = 0;
};
