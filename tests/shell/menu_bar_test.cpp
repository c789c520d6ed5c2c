// The program's menu bar: every entry as built, and the accessor that builds it once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "exceptions.h"
#include "menu.h"

namespace {

enum class Kind { Item, Quit, Apple };

// One expected entry of the built tree; the rows of kEntries must appear in exactly the order Walk
// visits the items, since the test compares them index by index.
struct Entry {
    const char* parent;  // "" for a menu on the bar
    const char* name;
    Kind kind;
    const char* text;
    const char* commandKey;  // nullptr: never assigned
    bool autoEnable;
};

// Rows follow depth-first building order: a menu on the bar, then its items, so each row with an
// empty parent starts a new menu. The single nullptr key marks the separator, whose key is never
// assigned; every other row's "" means a key assigned but empty.
constexpr Entry kEntries[] = {
    {"", "UntitledMenu3", Kind::Item, "", "", false},
    {"", "UntitledMenu2", Kind::Item, "File", "", false},
    {"UntitledMenu2", "FilePrint", Kind::Item, "Print", "", false},
    {"UntitledMenu2", "FileQuit", Kind::Quit, "Quit", "Ctrl+Q", true},
    {"UntitledMenu2", "UntitledMenu8", Kind::Item, "", "", false},
    {"", "UntitledMenu0", Kind::Item, "Edit", "", false},
    {"UntitledMenu0", "EditUndo", Kind::Item, "Undo", "Ctrl+Z", false},
    {"UntitledMenu0", "UntitledMenu1", Kind::Item, "-", nullptr, false},
    {"UntitledMenu0", "EditCut", Kind::Item, "Cut", "Ctrl+X", false},
    {"UntitledMenu0", "EditCopy", Kind::Item, "Copy", "Ctrl+C", false},
    {"UntitledMenu0", "EditPaste", Kind::Item, "Paste", "Ctrl+V", false},
    {"UntitledMenu0", "EditClear", Kind::Item, "", "", false},
    {"UntitledMenu0", "UntitledMenu7", Kind::Item, "", "", false},
    {"", "WindowMenu", Kind::Item, "Window", "", false},
    {"WindowMenu", "ControlMenuItem", Kind::Item, "Control", "", false},
    {"WindowMenu", "AboutMenuItem", Kind::Item, "About Vornel", "", false},
    {"WindowMenu", "UntitledMenu6", Kind::Item, "", "", false},
    {"WindowMenu", "AboutHarnet", Kind::Apple, "About Vornel", "", false},
    {"WindowMenu", "UntitledMenu5", Kind::Apple, "", "", false},
    {"", "UntitledMenu4", Kind::Item, "", "", false},
};

// Classifies by dynamic type, so comparing with Entry::kind checks which subclass the bar built
// for each entry, not just its field values.
Kind KindOf(const MenuItem& item) {
    if (dynamic_cast<const QuitMenuItem*>(&item) != nullptr) return Kind::Quit;
    if (dynamic_cast<const AppleMenuItem*>(&item) != nullptr) return Kind::Apple;
    return Kind::Item;
}

// Holds the item by shared pointer so it can be compared by identity with what Lookup returns.
struct WalkedEntry {
    std::string parent;
    std::shared_ptr<MenuItem> item;
};

// The whole tree in building order: each menu, then its items.
void Walk(const MenuItem& parent, std::vector<WalkedEntry>& entries) {
    // Pre-order recursion: a child is recorded before its own children, so a menu comes before its
    // items and a leaf adds nothing more; the bar's own Name() becomes the parent of the top-level
    // menus.
    for (const auto& child : parent.Children()) {
        entries.push_back({parent.Name(), child});
        Walk(*child, entries);
    }
}

class MenuBarTest : public testing::Test {
protected:
    void SetUp() override {
        // Dropping the cached bar makes the test's first Menu() call build anew; clearing the hook
        // keeps a throwing hook from an earlier test out of that build.
        Menu::implicitInstance.reset();
        MenuItem::SetOperationHook(nullptr);
    }
    void TearDown() override { MenuItem::SetOperationHook(nullptr); }
};

TEST_F(MenuBarTest, HoldsTheTwentyEntriesInBuildingOrderWithEveryField) {
    const auto bar = Menu();
    std::vector<WalkedEntry> walked;
    Walk(*bar, walked);
    // Stopping on a size mismatch keeps the loop from indexing kEntries past its end.
    ASSERT_EQ(walked.size(), std::size(kEntries));

    for (std::size_t i = 0; i < walked.size(); ++i) {
        const Entry& expected = kEntries[i];
        const MenuItem& item = *walked[i].item;
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(item.Name(), expected.name);
        EXPECT_EQ(walked[i].parent, expected.parent);
        EXPECT_EQ(KindOf(item), expected.kind);
        EXPECT_EQ(item.Text(), expected.text);
        // A nullptr key in the table expects CommandKeyAssigned false and CommandKey "", while ""
        // expects an assigned key that is empty.
        EXPECT_EQ(item.CommandKeyAssigned(), expected.commandKey != nullptr);
        EXPECT_EQ(item.CommandKey(), expected.commandKey != nullptr ? expected.commandKey : "");
        EXPECT_EQ(item.AutoEnable(), expected.autoEnable);
        EXPECT_TRUE(item.Visible());
        // Pointer equality means the name leads to this very object, not merely an item with equal
        // fields.
        EXPECT_EQ(bar->Lookup(expected.name), walked[i].item) << "found by name anywhere below the bar";
    }
}

TEST_F(MenuBarTest, HasFiveMenusWithThreeSevenAndFiveItems) {
    const auto bar = Menu();
    std::vector<std::pair<std::string, std::size_t>> menus;
    for (const auto& menu : bar->Children()) menus.emplace_back(menu->Text(), menu->Children().size());
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"", 0}, {"File", 3}, {"Edit", 7}, {"Window", 5}, {"", 0}};
    EXPECT_EQ(menus, expected);
    EXPECT_EQ(bar->Child("UntitledMenu0")->Child("EditClear"), bar->Lookup("EditClear"));
    EXPECT_EQ(bar->Child("EditClear"), nullptr) << "Child looks at the bar's own menus only";
}

TEST_F(MenuBarTest, TheTwoAboutEntriesAreDistinctItemsOfTheirKinds) {
    const auto bar = Menu();
    const auto about = bar->Lookup("AboutMenuItem");
    const auto aboutHarnet = bar->Lookup("AboutHarnet");
    ASSERT_NE(about, nullptr);
    ASSERT_NE(aboutHarnet, nullptr);
    EXPECT_NE(about, aboutHarnet);
    EXPECT_EQ(KindOf(*about), Kind::Item);
    EXPECT_EQ(KindOf(*aboutHarnet), Kind::Apple);
}

TEST_F(MenuBarTest, TheAccessorBuildsOnceAndReturnsTheSameBar) {
    const auto first = Menu();
    int operations = 0;
    // The hook is called with an operation name for each item operation; installed only after the
    // first build, a count of zero shows the second call touched no item.
    MenuItem::SetOperationHook([&](std::string_view, const MenuItem&) { ++operations; });
    const auto second = Menu();
    EXPECT_EQ(first, second);
    EXPECT_EQ(Menu::implicitInstance, first);
    EXPECT_EQ(operations, 0) << "the second call built nothing";
}

TEST_F(MenuBarTest, AFailedBuildStoresNothingAndTheNextCallBuildsAnew) {
    MenuItem::SetOperationHook([](std::string_view operation, const MenuItem& item) {
        // Throwing while EditCut's text is handled aborts the build partway through the Edit menu.
        if (operation == "MenuItem.Text" && item.Name() == "EditCut") throw RuntimeException("no memory for 'Cut'");
    });
    EXPECT_THROW(Menu(), RuntimeException);
    // The partly built bar must not be cached, or the next call would hand back a bar missing its
    // later entries.
    EXPECT_EQ(Menu::implicitInstance, nullptr);

    MenuItem::SetOperationHook(nullptr);
    const auto bar = Menu();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Menu::implicitInstance, bar);
    EXPECT_EQ(bar->Children().size(), 5u);
    // Reading "Cut" shows the rebuilt bar completed the very entry that failed before.
    EXPECT_EQ(bar->Lookup("EditCut")->Text(), "Cut");
}

TEST(MenuItemTest, AppendingNoEntryRaisesNilObjectException) {
    MenuItem menu;
    // The rejected append must leave the children list unchanged.
    EXPECT_THROW(menu.AddMenu(nullptr), NilObjectException);
    EXPECT_TRUE(menu.Children().empty());
}

}  // namespace
