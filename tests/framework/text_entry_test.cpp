// Text that enters a text field or a text area by another way than typing:
// a paste by key or menu, a drop, an input method. A field's KeyDown filter
// holds for all of them, and empty or absent data changes nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "implicit_window.h"
#include "message_dialog.h"
#include "test_windows.h"
#include "text_area.h"
#include "text_routes.h"

namespace {

constexpr TextRoute kFieldRoutes[] = {TextRoute::ShiftInsert, TextRoute::ContextMenu, TextRoute::Drop,
                                      TextRoute::InputMethod};
constexpr TextRoute kPasteAndDropRoutes[] = {TextRoute::ShiftInsert, TextRoute::ControlV, TextRoute::ContextMenu,
                                             TextRoute::Drop};

class TextEntryTest : public testing::Test {
protected:
    void SetUp() override {
        DiscardImplicitWindows();
        Log() = EventLog{};
        MessageDialog::SetPresenter([](const std::string& text) { ADD_FAILURE() << "message: " << text; });
        m_window = &TestWnd();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window->Frame()));
    }

    void TearDown() override {
        DiscardImplicitWindows();
        MessageDialog::SetPresenter(nullptr);
        QGuiApplication::clipboard()->clear();
    }

    static QLineEdit& Edit(TextField& field) { return static_cast<QLineEdit&>(field.Widget()); }

    struct OfferedText {
        const char* text;
        const char* fieldAfter;
        std::vector<std::string> keyDowns;  // what the field's KeyDown heard, in order
    };

    // Each text by each route into the field, which starts as "x" with the cursor at its end.
    void ExpectOffered(std::span<const TextRoute> routes, std::span<const OfferedText> rows) {
        for (const TextRoute route : routes) {
            for (const OfferedText& row : rows) {
                SCOPED_TRACE(RouteName(route) + " of \"" + row.text + "\"");
                m_window->field().Text("x");
                Log().entries.clear();
                Deliver(m_window->field().Widget(), route, TextData(QString::fromUtf8(row.text)));
                EXPECT_EQ(m_window->field().Text(), row.fieldAfter);
                EXPECT_EQ(Log().entries, row.keyDowns);
            }
        }
    }

    class TestWnd* m_window = nullptr;
};

// The field's KeyDown swallows digits.
TEST_F(TextEntryTest, TextThatIsNotTypedIsOfferedToKeyDownAndGoesInWholeOrNotAtAll) {
    Log().swallowDigits = true;
    const OfferedText rows[] = {
        {"ab", "xab", {"field.KeyDown a", "field.KeyDown b"}},
        {"a1b", "x", {"field.KeyDown a", "field.KeyDown 1"}},
        {"5", "x", {"field.KeyDown 5"}},
        {"\xc3\xa9-", "x\xc3\xa9-", {"field.KeyDown \xc3\xa9", "field.KeyDown -"}},
    };
    ExpectOffered(kFieldRoutes, rows);
}

// A copied spreadsheet cell or terminal line brings its line end along. Only
// blanks, tabs and line ends, and only at the ends, stay behind.
TEST_F(TextEntryTest, PastedOrDroppedTextIsOfferedToKeyDownWithoutTheBlanksTabsAndLineEndsAtItsEnds) {
    Log().swallowDigits = true;
    const OfferedText rows[] = {
        {" \tab\r\n", "xab", {"field.KeyDown a", "field.KeyDown b"}},
        {"a b\n", "xa b", {"field.KeyDown a", "field.KeyDown  ", "field.KeyDown b"}},
        {"\na\n5\n", "x", {"field.KeyDown a", "field.KeyDown \n", "field.KeyDown 5"}},
        {"\xc2\xa0" "ab", "x\xc2\xa0" "ab", {"field.KeyDown \xc2\xa0", "field.KeyDown a", "field.KeyDown b"}},
    };
    // Ctrl+V is left out: KeyDown hears its own key first.
    constexpr TextRoute routes[] = {TextRoute::ShiftInsert, TextRoute::ContextMenu, TextRoute::Drop};
    ExpectOffered(routes, rows);
}

// A drop taken without its blank ends is a drop taken, as the one who dragged learns.
TEST_F(TextEntryTest, ADropTakenWithoutItsBlankEndsIsAcceptedAsACopy) {
    QWidget& edit = m_window->other().Widget();
    m_window->other().Text("");
    const std::unique_ptr<QMimeData> data = TextData(" 12\n");
    const QPoint at(2, edit.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QCoreApplication::sendEvent(&edit, &drop);
    EXPECT_EQ(m_window->other().Text(), "12");
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

TEST_F(TextEntryTest, AFieldWithoutKeyDownTakesAnyTextThatIsNotTyped) {
    for (const TextRoute route : kFieldRoutes) {
        SCOPED_TRACE(RouteName(route));
        m_window->other().Text("x");
        Deliver(m_window->other().Widget(), route, TextData("a1 b"));
        EXPECT_EQ(m_window->other().Text(), "xa1 b");
    }
}

struct UndoCase {
    const char* what;
    std::function<void(QLineEdit&, const std::function<void()>& paste)> edit;
    std::vector<std::string> afterEachUndo;
};

// The clipboard holds "34"; each edit begins in an empty field.
const UndoCase kUndoCases[] = {
    {"a paste after typing",
     [](QLineEdit& edit, const auto& paste) {
         QTest::keyClicks(&edit, "12");
         paste();
     },
     {"12", ""}},
    {"typing after a paste",
     [](QLineEdit& edit, const auto& paste) {
         QTest::keyClicks(&edit, "12");
         paste();
         QTest::keyClicks(&edit, "5");
     },
     {"1234", "12", ""}},
    {"a paste over a selection",
     [](QLineEdit& edit, const auto& paste) {
         QTest::keyClicks(&edit, "12");
         edit.selectAll();
         paste();
     },
     {"12", ""}},
    {"a paste into a field emptied by deleting its selected text",
     [](QLineEdit& edit, const auto& paste) {
         QTest::keyClicks(&edit, "12");
         edit.selectAll();
         QTest::keyClick(&edit, Qt::Key_Delete);
         paste();
     },
     {"", "12", ""}},
    {"a paste at the very start, then typing",
     [](QLineEdit& edit, const auto& paste) {
         QTest::keyClicks(&edit, "12");
         QTest::keyClick(&edit, Qt::Key_Home);
         paste();
         QTest::keyClicks(&edit, "5");
     },
     {"3412", "12", ""}},
};

// A paste is an undo step of its own, as the toolkit's own paste makes it.
TEST_F(TextEntryTest, UndoTakesBackAPasteAloneAndThenWhatWasTypedBefore) {
    QLineEdit& edit = Edit(m_window->other());
    for (const TextRoute route : {TextRoute::ShiftInsert, TextRoute::ControlV, TextRoute::ContextMenu}) {
        for (const UndoCase& row : kUndoCases) {
            SCOPED_TRACE(RouteName(route) + ": " + row.what);
            m_window->other().Text("");
            row.edit(edit, [&] { Deliver(edit, route, TextData("34")); });
            for (const std::string& expected : row.afterEachUndo) {
                QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(m_window->other().Text(), expected);
            }
        }
    }
}

struct AbsentData {
    const char* what;
    std::unique_ptr<QMimeData> (*make)();
};

const AbsentData kAbsentData[] = {
    {"no format at all", [] { return NoData(); }},
    {"an empty text", [] { return TextData(""); }},
    {"a picture only", [] { return PictureData(); }},
};

// What a field leaves behind at the ends of a text, with nothing between.
const AbsentData kBlankEndsOnly{"blanks, tabs and line ends only", [] { return TextData(" \t\r\n \n"); }};

TEST_F(TextEntryTest, EmptyOrAbsentDataLeavesAFieldAndItsSelectionAsTheyWere) {
    const auto offer = [this](TextField& field, TextRoute route, const AbsentData& data) {
        SCOPED_TRACE(field.Name() + ": " + RouteName(route) + " of " + data.what);
        field.Text("keep");
        Edit(field).selectAll();
        Log().entries.clear();
        Deliver(field.Widget(), route, data.make());
        EXPECT_EQ(field.Text(), "keep");
        EXPECT_EQ(Edit(field).selectedText(), "keep");
        const bool onlyTheKey = Log().entries.empty() || Log().entries == std::vector<std::string>{"field.KeyDown \x16"};
        EXPECT_TRUE(onlyTheKey) << "KeyDown heard " << Log().entries.size() << " entries";
    };
    for (TextField* field : {&m_window->field(), &m_window->other()}) {
        for (const TextRoute route : kPasteAndDropRoutes) {
            for (const AbsentData& data : kAbsentData) offer(*field, route, data);
            offer(*field, route, kBlankEndsOnly);
        }
    }
}

class TextAreaEntryTest : public testing::Test {
protected:
    void SetUp() override {
        m_edit.resize(300, 100);
        m_edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_edit));
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    TextArea m_area;
    QTextEdit& m_edit = static_cast<QTextEdit&>(m_area.Widget());
};

// The toolkit's own text edit reads past data without any format.
TEST_F(TextAreaEntryTest, EmptyOrAbsentDataLeavesTheTextAndItsSelectionAsTheyWere) {
    for (const TextRoute route : kPasteAndDropRoutes) {
        for (const AbsentData& data : kAbsentData) {
            SCOPED_TRACE(RouteName(route) + " of " + data.what);
            m_area.Text("keep");
            m_edit.selectAll();
            Deliver(m_edit, route, data.make());
            EXPECT_EQ(m_area.Text(), "keep");
            EXPECT_EQ(m_edit.textCursor().selectedText(), "keep");
        }
    }
}

TEST_F(TextAreaEntryTest, TextFromTheClipboardOrADropGoesIn) {
    for (const TextRoute route : kPasteAndDropRoutes) {
        SCOPED_TRACE(RouteName(route));
        m_area.Text("");
        Deliver(m_edit, route, TextData("a1 b"));
        EXPECT_EQ(m_area.Text(), "a1 b");
    }
}

}  // namespace
