// Design records written as annotated bytes, one record per line, applied to
// real controls of a test window; and the design writer's bytes.
#include <gtest/gtest.h>

#include <QWidget>

#include <initializer_list>
#include <string>

#include "design.h"
#include "exceptions.h"
#include "implicit_window.h"
#include "test_windows.h"
#include "text_area.h"

namespace {

// One record: the name, one blank, then the value's bytes and any text that follows them.
std::string Record(std::string_view name, std::initializer_list<unsigned> bytes, std::string_view text = "") {
    // Writes the name as is, with no terminator or count; the single blank is the only separator
    // before the value.
    std::string record(name);
    record += ' ';
    // Each value is narrowed to one char, so callers give little-endian bytes, as in {0x54, 0x01}
    // for 340.
    for (const unsigned byte : bytes) record += static_cast<char>(byte);
    record += text;
    return record;
}

// Records are joined with nothing between them, so a parser must know each value's width to find
// the next name.
std::string Join(std::initializer_list<std::string> records) {
    std::string design;
    for (const auto& record : records) design += record;
    return design;
}

class DesignTest : public testing::Test {
protected:
    // Discarding windows before and after each test, and resetting the log, keeps the windows and
    // events of one test from reaching another.
    void SetUp() override {
        DiscardImplicitWindows();
        Log() = EventLog{};
    }
    void TearDown() override { DiscardImplicitWindows(); }
};

// A label's Value is a 4-byte little-endian count of bytes followed by those UTF-8 bytes; counting
// characters instead would stop "Grüß" two bytes short and misread the next record.
TEST_F(DesignTest, TextValuesCountBytesNotCharacters) {
    Label& label = TestWnd().inner();
    SetProperties(label, Join({
        Record("Value", {0x06, 0x00, 0x00, 0x00}, "Gr\xC3\xBC\xC3\x9F"),  // "Grüß": 4 characters, 6 bytes
        Record("TextAlignment", {0x02, 0, 0, 0, 0, 0, 0, 0}),
    }));
    EXPECT_EQ(label.Text(), "Gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(label.TextAlignment(), 2);

    // A zero count consumes no text, so "Bold" must be read as the next name directly after the
    // four count bytes.
    SetProperties(label, Join({
        Record("Value", {0x00, 0x00, 0x00, 0x00}),  // empty text: the count alone
        Record("Bold", {0x01}),
    }));
    EXPECT_EQ(label.Text(), "");
    EXPECT_TRUE(label.Bold());
}

// Integers are read by width, eight little-endian bytes: 0x54, 0x01 gives 0x154 = 340 and 0x7B
// gives 123.
TEST_F(DesignTest, ValueBytesThatLookLikeABlankOrALetterAreValues) {
    GroupBox& box = TestWnd().box();
    SetProperties(box, Join({
        Record("Height", {0x20, 0, 0, 0, 0, 0, 0, 0}),  // 32 begins with the byte of a blank
        Record("Width", {0x54, 0x01, 0, 0, 0, 0, 0, 0}),  // 340 begins with 'T'
        Record("Top", {0x7B, 0, 0, 0, 0, 0, 0, 0}),
    }));
    EXPECT_EQ(box.Height(), 32);
    EXPECT_EQ(box.Width(), 340);
    EXPECT_EQ(box.Top(), 123);
    // These records do not set Left, so 27 is the box's existing Left; Width and Height land as
    // the size.
    EXPECT_EQ(box.Widget().geometry(), QRect(27, 123, 340, 32));
}

// Names match regardless of letter case, and a repeated name is simply applied again.
TEST_F(DesignTest, ANameMayRepeatAndMatchesInAnyLetterCase) {
    class TestWnd& window = TestWnd();
    Canvas& canvas = window.canvas();
    SetProperties(canvas, Join({
        Record("Transparent", {0x01}),
        Record("Transparent", {0x01}),
        Record("LEFT", {0x0C, 0, 0, 0, 0, 0, 0, 0}),
        Record("allowfocus", {0x01}),
    }));
    EXPECT_TRUE(canvas.Transparent());
    EXPECT_EQ(canvas.Left(), 12);
    EXPECT_TRUE(canvas.AllowFocus());

    // The window keeps this value as a 64-bit integer, found under the spelling MacProcID though
    // the record spelled it macprocid.
    SetProperties(window, Record("macprocid", {0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_NE(window.KeptProperty("MacProcID"), nullptr);
    EXPECT_EQ(std::get<std::int64_t>(*window.KeptProperty("MacProcID")), 0);

    auto& area = window.NewControl<TextArea>("area");
    // A one-byte boolean: 0x00 turns Multiline off.
    SetProperties(area, Record("MULTILINE", {0x00}));
    EXPECT_FALSE(area.Multiline());
}

// The receiving class decides the value's width: a radio button's Value is one byte, a text
// field's a counted text.
TEST_F(DesignTest, ValueIsReadByTheReceivingClass) {
    class TestWnd& window = TestWnd();
    // One byte for a radio button: the next record starts right after it.
    SetProperties(window.r1(), Join({
        Record("Value", {0x01}),
        Record("Caption", {0x03, 0, 0, 0}, "Yes"),
    }));
    EXPECT_TRUE(window.r1().Value());
    EXPECT_EQ(window.r1().Caption(), "Yes");

    // A counted text for a text field.
    SetProperties(window.field(), Record("Value", {0x02, 0, 0, 0}, "12"));
    EXPECT_EQ(window.field().Text(), "12");
}

// The box is placed at (27, 167) first, so the label's window coordinates differ from its place
// inside the box.
TEST_F(DesignTest, AControlInAGroupBoxIsPlacedInWindowCoordinates) {
    class TestWnd& window = TestWnd();
    SetProperties(window.box(), Join({
        Record("Left", {0x1B, 0, 0, 0, 0, 0, 0, 0}),  // 27
        Record("Top", {0xA7, 0, 0, 0, 0, 0, 0, 0}),   // 167
    }));
    Label& label = window.NewControl<Label>("caption");
    // Left and Top of a control with an InitialParent are window coordinates: the label becomes
    // the box's child at (52 − 27, 192 − 167) = (25, 25) inside it, and still reads back 52 and
    // 192.
    SetProperties(label, Join({
        Record("InitialParent", {0x03, 0, 0, 0}, "box"),
        Record("Left", {0x34, 0, 0, 0, 0, 0, 0, 0}),  // 52
        Record("Top", {0xC0, 0, 0, 0, 0, 0, 0, 0}),   // 192
    }));
    EXPECT_EQ(label.Widget().parentWidget(), &window.box().Widget());
    EXPECT_EQ(label.Widget().mapTo(&window.Content(), QPoint(0, 0)), QPoint(52, 192));
    EXPECT_EQ(label.Left(), 52);
    EXPECT_EQ(label.Top(), 192);
}

// Each message part must appear somewhere in the exception's text; the order and the rest of the
// text are not checked.
struct BadDesign {
    const char* what;
    std::string design;
    std::vector<std::string> messageParts;
};

TEST_F(DesignTest, BadDesignsRaiseNamingObjectPropertyAndOffsetAndKeepEarlierRecords) {
    // "Left", a blank and eight value bytes make 13, so every bad record below starts at byte 13.
    const std::string left = Record("Left", {0x05, 0, 0, 0, 0, 0, 0, 0});  // 13 bytes
    // Offsets follow from that: inside an integer, 13 + 4 for "Top " + 3 bytes = 20; the count
    // 0xFFFFFFFF is reported as 4294967295 bytes, far beyond the two that follow.
    const BadDesign cases[] = {
        {"an unknown name", left + Record("Colour", {0, 0, 0, 0}), {"'field'", "'Colour'", "byte 13"}},
        {"a name the class lacks", left + Record("Caption", {0, 0, 0, 0}), {"'field'", "'Caption'", "byte 13"}},
        {"a stream ending inside a name", left + "Top", {"'field'", "'Top'", "byte 13"}},
        {"a record without a name", left + Record("", {0x01}), {"'field'", "byte 13"}},
        {"a stream ending inside an integer", left + Record("Top", {0x01, 0x02, 0x03}),
         {"'field'", "'Top'", "ends at byte 20", "8 bytes"}},
        {"a stream ending inside a count", left + Record("Value", {0x01, 0x00}), {"'field'", "'Value'", "4 bytes"}},
        {"a count beyond the end", left + Record("Value", {0xFF, 0xFF, 0xFF, 0xFF}, "ab"),
         {"'field'", "'Value'", "4294967295 bytes"}},
        {"a stream ending before a boolean", left + Record("ReadOnly", {}), {"'field'", "'ReadOnly'", "1 byte needed"}},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        TextField& field = TestWnd().field();
        // Left is set to 99 before each case, so reading 5 afterwards proves the good record was
        // applied before the throw, not left over from an earlier case.
        field.Left(99);
        try {
            SetProperties(field, bad.design);
            ADD_FAILURE() << "no exception";
        } catch (const RuntimeException& error) {
            for (const auto& part : bad.messageParts) EXPECT_NE(std::string(error.what()).find(part), std::string::npos)
                << error.what() << " lacks " << part;
        }
        EXPECT_EQ(field.Left(), 5) << "the record before the bad one stays applied";
    }
}

struct BadEnumeration {
    Designable& object;
    std::string design;
    const char* message;
};

TEST_F(DesignTest, BadEnumerationValuesNameObjectPropertyValueAndTheOffsetWhereTheValueStarts) {
    // Enumeration offsets point where the value begins, not where the record does: 13 + 14 for
    // "TextAlignment " = 27; "RunMode " alone = 8; "Width " + 8 bytes = 14, plus "Type " = 19.
    const std::string left = Record("Left", {0x05, 0, 0, 0, 0, 0, 0, 0});  // 13 bytes
    // The eight 0xFF bytes read as the signed value -1; Type accepts only 0 and 2, hence "neither
    // 0 nor 2".
    const BadEnumeration cases[] = {
        {TestWnd().field(), left + Record("TextAlignment", {0x09, 0, 0, 0, 0, 0, 0, 0}),
         "design of 'field': value 9 of 'TextAlignment' at byte 27 is none of 0 to 3"},
        {TestWnd().inner(), left + Record("textalignment", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         "design of 'inner': value -1 of 'textalignment' at byte 27 is none of 0 to 3"},
        {PlainWnd().Timer1(), Record("RunMode", {0x03, 0, 0, 0, 0, 0, 0, 0}),
         "design of 'Timer1': value 3 of 'RunMode' at byte 8 is none of 0 to 2"},
        {TestWnd(), Record("Width", {0x90, 0x01, 0, 0, 0, 0, 0, 0}) + Record("Type", {0x01, 0, 0, 0, 0, 0, 0, 0}),
         "design of 'TestWnd.TestWnd': value 1 of 'Type' at byte 19 is neither 0 nor 2"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.message);
        try {
            SetProperties(bad.object, bad.design);
            ADD_FAILURE() << "no exception";
        } catch (const RuntimeException& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

TEST_F(DesignTest, ABadEnumerationValueSetByCodeNamesObjectPropertyAndValue) {
    try {
        // A setter called from code checks the same range, but its message has no design prefix
        // and no offset.
        TestWnd().field().TextAlignment(9);
        ADD_FAILURE() << "no exception";
    } catch (const RuntimeException& error) {
        EXPECT_STREQ(error.what(), "'field': TextAlignment 9 is none of 0 to 3");
    }
}

TEST_F(DesignTest, WriterYieldsTheRecordsOfTheQuestionMarkButton) {
    // The expected bytes show each writer's encoding: Integer as eight little-endian
    // two's-complement bytes (-2147483648 becomes 00 00 00 80 FF FF FF FF), String as a 4-byte
    // count then the bytes, an empty one as the count alone, Boolean and ByteEnumeration as one
    // byte, Single as a 4-byte float, Color as four bytes with 0xCC0000 as 00 00 CC 00, Double as
    // an 8-byte float.
    const std::string written = Design()
                                    .String("Name", "PushButton1")
                                    .Integer("Index", -2147483648LL)
                                    .Integer("Left", 226)
                                    .Integer("Top", 360)
                                    .String("Caption", "?")
                                    .Boolean("Default", true)
                                    .Single("FontSize", 14)
                                    .ByteEnumeration("FontUnit", 0)
                                    .Color("TextColor", 0xCC0000)
                                    .Double("LineSpacing", 1)
                                    .String("InitialParent", "")
                                    .Bytes();
    EXPECT_EQ(written, Join({
        Record("Name", {0x0B, 0x00, 0x00, 0x00}, "PushButton1"),
        Record("Index", {0x00, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}),
        Record("Left", {0xE2, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
        Record("Top", {0x68, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
        Record("Caption", {0x01, 0x00, 0x00, 0x00, 0x3F}),
        Record("Default", {0x01}),
        Record("FontSize", {0x00, 0x00, 0x60, 0x41}),
        Record("FontUnit", {0x00}),
        Record("TextColor", {0x00, 0x00, 0xCC, 0x00}),
        Record("LineSpacing", {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}),
        Record("InitialParent", {0x00, 0x00, 0x00, 0x00}),
    }));
}

TEST_F(DesignTest, TimerVocabularyIsPeriodAndRunModeOnly) {
    Timer& timer = PlainWnd().Timer1();
    // "period" matches Period in any letter case; 0xA0, 0x0F gives 0x0FA0 = 4000, and RunMode 0 is
    // Timer::Off.
    SetProperties(timer, Join({
        Record("period", {0xA0, 0x0F, 0, 0, 0, 0, 0, 0}),  // 4000
        Record("RunMode", {0x00, 0, 0, 0, 0, 0, 0, 0}),
    }));
    EXPECT_EQ(timer.Period(), 4000);
    EXPECT_EQ(timer.RunMode(), Timer::Off);
    // A timer has no Visible, and RunMode accepts only 0 to 2, so both records throw.
    EXPECT_THROW(SetProperties(timer, Record("Visible", {0x01})), RuntimeException);
    EXPECT_THROW(SetProperties(timer, Record("RunMode", {0x03, 0, 0, 0, 0, 0, 0, 0})), RuntimeException);
}

}  // namespace
