// What every desktop test starts from: the application object as the program
// makes it, no windows, the splash's clock held still, the alert sound and
// message boxes observed instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include <string>

#include "about_wnd.h"
#include "alert.h"
#include "control_wnd.h"
#include "message_dialog.h"
#include "qwindow.h"
#include "startup.h"
#include "timer.h"
#include "window_test_support.h"
#include "x_input.h"

class DesktopTest : public testing::Test {
protected:
    void SetUp() override {
        NewAppInstance();
        StartWithoutWindows();
        Timer::UseManualClock(true);
        SetBeepSound([this] { ++m_beeps; });
        MessageDialog::SetPresenter([](const std::string& text) { ADD_FAILURE() << "message shown: " << text; });
    }

    void TearDown() override {
        StartWithoutWindows();
        Timer::UseManualClock(false);
        SetBeepSound({});
        MessageDialog::SetPresenter({});
    }

    // The splash as the program opens with it, active.
    static class AboutWnd& ActiveSplash() {
        class AboutWnd& splash = AboutWnd();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&splash.Frame()));
        if (!splash.Frame().isActiveWindow()) ActivateWindow(splash.Frame());
        return splash;
    }

    // The main window, active, once a key has ended the splash.
    static class ControlWnd& ActiveMainWindow() {
        QTest::keyClick(&ActiveSplash().Frame(), Qt::Key_Space);
        class ControlWnd& main = ControlWnd();
        if (!QTest::qWaitForWindowActive(&main.Frame())) ActivateWindow(main.Frame());
        return main;
    }

    // The main window with the independent test chosen, which shows both samples' fields.
    static class ControlWnd& MainWindowWithFields() {
        class ControlWnd& main = ActiveMainWindow();
        QWidget& independent = main.IBtn().Widget();
        ClickAt(independent, QPoint(8, independent.height() / 2));
        EXPECT_TRUE(main.n1fld().Widget().isVisible()) << "choosing the independent test shows no fields";
        return main;
    }

    // Clicks "?" and returns the information window it opens or brings back.
    static class Qwindow& ClickQuestionMark(class ControlWnd& main) {
        QWidget& questionMark = main.PushButton1().Widget();
        ClickAt(questionMark, questionMark.rect().center());
        return Qwindow();
    }

    int m_beeps = 0;
};
