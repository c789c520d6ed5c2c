// Pasting through the X server into the information window's text area and
// the main window's fields, from a clipboard and a PRIMARY selection that
// another client holds, or that nobody holds.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <ostream>
#include <string>

#include "desktop_fixture.h"
#include "paste_routes.h"
#include "qwindow.h"
#include "x_selection.h"

namespace {

const char* OfferName(Offer offer) {
    switch (offer) {
        case Offer::Nothing: return "nothing on it";
        case Offer::EmptyText: return "an empty text";
        case Offer::PictureOnly: return "a picture only";
    }
    return "";
}

// A text control as a paste meets it, and what a test looks at and changes in it.
struct PasteTarget {
    QWidget* widget;
    std::function<std::string()> text;
    std::function<void()> reset;  // back to the opening text, nothing selected
    std::function<void()> selectAll;
    std::function<bool()> allSelected;
};

PasteTarget TargetOf(TextArea& area) {
    auto& edit = static_cast<QTextEdit&>(area.Widget());
    const std::string opening = area.Text();
    return {&edit, [&area] { return area.Text(); }, [&area, opening] { area.Text(opening); },
            [&edit] { edit.selectAll(); },
            [&edit] {
                const QTextCursor cursor = edit.textCursor();
                return cursor.selectionStart() == 0 && cursor.selectionEnd() == edit.toPlainText().size();
            }};
}

PasteTarget TargetOf(TextField& field) {
    auto& edit = static_cast<QLineEdit&>(field.Widget());
    return {&edit, [&field] { return field.Text(); }, [&field] { field.Text("12"); }, [&edit] { edit.selectAll(); },
            [&edit] { return edit.selectedText() == edit.text() && edit.hasSelectedText(); }};
}

enum class Control { InformationText, MeanField, SizeField };

struct EmptyPasteCase {
    const char* name;
    const char* what;
    Control control;
};

void PrintTo(const EmptyPasteCase& target, std::ostream* out) { *out << target.what; }

class EmptyPasteTest : public DesktopTest, public testing::WithParamInterface<EmptyPasteCase> {
protected:
    PasteTarget Target() {
        class ControlWnd& main = MainWindowWithFields();
        switch (GetParam().control) {
            case Control::InformationText: {
                class Qwindow& information = Qwindow();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&information.Frame()));
                return TargetOf(information.StaticText1());
            }
            case Control::MeanField: return TargetOf(main.m1fld());
            case Control::SizeField: return TargetOf(main.n1fld());
        }
        return TargetOf(main.n1fld());
    }
};

// A middle click places the cursor where it presses, so only the other routes
// can leave a selection to keep.
TEST_P(EmptyPasteTest, PastingNothingByAnyRouteInsertsNothingAndKeepsTheSelection) {
    const PasteTarget target = Target();
    SelectionOwner clipboard(XSelection::Clipboard);
    SelectionOwner primary(XSelection::Primary);
    for (const PasteRoute route : kPasteRoutes) {
        for (const Offer offer : {Offer::Nothing, Offer::EmptyText, Offer::PictureOnly}) {
            SCOPED_TRACE(PasteRouteName(route) + " with " + OfferName(offer));
            target.reset();
            const std::string before = target.text();
            const bool keepsSelection = route != PasteRoute::MiddleClick;
            if (keepsSelection) target.selectAll();
            (SelectionOf(route) == XSelection::Clipboard ? clipboard : primary).Put(offer);

            PasteBy(route, *target.widget);

            EXPECT_EQ(target.text(), before);
            if (keepsSelection) {
                EXPECT_TRUE(target.allSelected()) << "the selection was not kept";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, EmptyPasteTest,
                         testing::Values(EmptyPasteCase{"InformationText", "the information window's text area",
                                                        Control::InformationText},
                                         EmptyPasteCase{"MeanField", "a mean field", Control::MeanField},
                                         EmptyPasteCase{"SizeField", "a sample size field", Control::SizeField}),
                         [](const testing::TestParamInfo<EmptyPasteCase>& info) { return info.param.name; });

struct FilteredPaste {
    const char* field;
    const char* text;
    PasteRoute route;
    const char* fieldAfter;  // the field starts as "7"
    int alerts;
};

// Ctrl+V is the Edit menu's Paste, never a key for the filter: the pasted
// text meets the filter as it does by every other route, without the blanks,
// tabs and line ends at its ends, as a copied cell or terminal line has them.
const FilteredPaste kFilteredPastes[] = {
    {"m1fld", "abc", PasteRoute::ControlV, "7", 1},
    {"m1fld", "abc", PasteRoute::ShiftInsert, "7", 1},
    {"m1fld", "abc", PasteRoute::ContextMenu, "7", 1},
    {"m1fld", "abc", PasteRoute::MiddleClick, "7", 1},
    {"m1fld", "12.5", PasteRoute::ControlV, "712.5", 0},
    {"m1fld", "12.5", PasteRoute::ShiftInsert, "712.5", 0},
    {"m1fld", "12.5", PasteRoute::ContextMenu, "712.5", 0},
    {"m1fld", "12.5", PasteRoute::MiddleClick, "712.5", 0},
    {"n1fld", "abc", PasteRoute::ShiftInsert, "7abc", 0},
    {"n1fld", "abc", PasteRoute::ContextMenu, "7abc", 0},
    {"n1fld", "abc", PasteRoute::MiddleClick, "7abc", 0},
    {"m1fld", "0.6\n", PasteRoute::ControlV, "70.6", 0},
    {"m1fld", "20\r\n", PasteRoute::ShiftInsert, "720", 0},
    {"m1fld", "\t12 ", PasteRoute::ContextMenu, "712", 0},
    {"m1fld", "0.6\n", PasteRoute::MiddleClick, "70.6", 0},
    {"m1fld", "1\n2", PasteRoute::ControlV, "7", 1},
    {"m1fld", "1\n2", PasteRoute::ShiftInsert, "7", 1},
    {"m1fld", "1\n2", PasteRoute::ContextMenu, "7", 1},
    {"m1fld", "1\n2", PasteRoute::MiddleClick, "7", 1},
    {"n1fld", "20\r\n", PasteRoute::ShiftInsert, "720", 0},
    {"n1fld", "0.6\n", PasteRoute::ContextMenu, "70.6", 0},
    {"n1fld", "\t12 ", PasteRoute::MiddleClick, "712", 0},
    {"n1fld", "1\n2", PasteRoute::MiddleClick, "71\n2", 0},
};

class FilteredPasteTest : public DesktopTest {};

TEST_F(FilteredPasteTest, AMeanFieldTakesPastedTextWholeOnlyIfItsKeyFilterTakesEveryCharacter) {
    class ControlWnd& main = MainWindowWithFields();
    SelectionOwner clipboard(XSelection::Clipboard);
    SelectionOwner primary(XSelection::Primary);
    for (const FilteredPaste& row : kFilteredPastes) {
        SCOPED_TRACE(std::string(row.field) + ": \"" + row.text + "\" by " + PasteRouteName(row.route));
        TextField& field = main.ControlAs<TextField>(row.field);
        field.Text("7");
        (SelectionOf(row.route) == XSelection::Clipboard ? clipboard : primary).PutText(row.text);
        m_beeps = 0;

        PasteBy(row.route, field.Widget());

        EXPECT_EQ(field.Text(), row.fieldAfter);
        EXPECT_EQ(m_beeps, row.alerts);
    }
}

}  // namespace
