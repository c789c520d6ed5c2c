// Alt gives the main window's menu bar the keys; another window, of the
// program or of another client, is activated and then the main window again:
// the field that had the keys has them back, with its selection, and typing
// arrives there.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

#include "desktop_fixture.h"
#include "qwindow.h"
#include "x_input.h"
#include "x_tool.h"

namespace {

// A window of another program, xmessage's, which the window manager gives
// the focus when it is clicked.
class OtherProgramsWindow {
public:
    OtherProgramsWindow() {
        // In a corner of the screen, away from the program's windows.
        m_program.start("xmessage", {"-name", kName, "-geometry", "+0-0", "another program"});
        EXPECT_TRUE(m_program.waitForStarted()) << "xmessage: " << m_program.errorString().toStdString();
        const ToolRun found = RunXTool("xdotool", {"search", "--sync", "--onlyvisible", "--classname", kName});
        EXPECT_TRUE(found.succeeded) << "no window of xmessage: " << found.errors.toStdString();
        m_id = found.output.section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    ~OtherProgramsWindow() {
        m_program.kill();
        m_program.waitForFinished();
    }

    OtherProgramsWindow(const OtherProgramsWindow&) = delete;
    OtherProgramsWindow& operator=(const OtherProgramsWindow&) = delete;

    void Click() const { RunXToolOrFail("xdotool", {"mousemove", "--window", m_id, "5", "5", "click", "1"}); }

private:
    static constexpr const char* kName = "vornel-other-program";
    QProcess m_program;
    QString m_id;
};

struct AwayCase {
    const char* what;
    std::function<void(class ControlWnd&)> goAway;
};

class KeysAfterAltTest : public DesktopTest {};

TEST_F(KeysAfterAltTest, TypingArrivesInTheFieldWithItsSelectionAfterAnotherWindowWasActive) {
    class ControlWnd& main = MainWindowWithFields();
    class Qwindow& information = ClickQuestionMark(main);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&information.Frame()));
    const OtherProgramsWindow other;
    const AwayCase cases[] = {
        {"the information window, activated by the window manager",
         [&information](class ControlWnd&) { ActivateWindow(information.Frame()); }},
        {"another program's window, clicked",
         [&other](class ControlWnd& window) {
             other.Click();
             EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.Frame().isActiveWindow(); }))
                 << "the main window stayed active";
         }},
    };
    TextField& field = main.m1fld();
    auto& edit = static_cast<QLineEdit&>(field.Widget());
    for (const AwayCase& row : cases) {
        SCOPED_TRACE(row.what);
        ActivateWindow(main.Frame());
        field.Text("");
        ClickAt(edit, edit.rect().center());
        TypeText("12");
        ASSERT_TRUE(QTest::qWaitFor([&field] { return field.Text() == "12"; })) << "holds \"" << field.Text() << "\"";
        edit.setSelection(1, 1);
        ASSERT_TRUE(PressKeysHandled("alt", Qt::Key_Alt)) << "Alt did not reach the application";
        ASSERT_TRUE(main.Frame().menuBar()->hasFocus()) << "Alt did not give the menu bar the keys";

        row.goAway(main);
        ActivateWindow(main.Frame());

        EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.hasFocus(); })) << "the field did not get the keys back";
        EXPECT_EQ(edit.selectedText().toStdString(), "2");
        TypeText("3");
        EXPECT_TRUE(QTest::qWaitFor([&field] { return field.Text() == "13"; }))
            << "typing \"3\" left \"" << field.Text() << "\"";
    }
    EXPECT_EQ(m_beeps, 0);
}

}  // namespace
