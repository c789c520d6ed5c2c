// The declared file types and the framework's registrations of them.
#include <gtest/gtest.h>

#include "file_type.h"
#include "file_types.h"

namespace {

class FileTypesTest : public testing::Test {
protected:
    // Reset runs both before and after each test, so the static list and registrations made by
    // Initialize never carry into another test; the first test relies on starting from nothing.
    void SetUp() override { FileTypes::Reset(); }
    void TearDown() override { FileTypes::Reset(); }
};

TEST_F(FileTypesTest, NothingIsDeclaredBeforeInitialize) {
    EXPECT_TRUE(FileTypes::pAllFileTypes.empty());
    EXPECT_EQ(FileTypes::Text(), nullptr);
    EXPECT_EQ(FileTypes::UntitledType(), nullptr);
    EXPECT_TRUE(RegisteredFileTypes().empty());
}

TEST_F(FileTypesTest, InitializeListsAndRegistersTheTextTypeThenTheUntitledOne) {
    FileTypes::Initialize();

    ASSERT_EQ(FileTypes::pAllFileTypes.size(), 2u);
    EXPECT_EQ(FileTypes::pAllFileTypes[0], FileTypes::Text());
    EXPECT_EQ(FileTypes::pAllFileTypes[1], FileTypes::UntitledType());

    const auto& registrations = RegisteredFileTypes();
    ASSERT_EQ(registrations.size(), 2u);
    EXPECT_EQ(registrations[0].type, FileTypes::Text().get());
    EXPECT_EQ(registrations[0].name, "text");
    EXPECT_EQ(registrations[0].macType, "TEXT");
    EXPECT_EQ(registrations[0].macCreator, "R*ch");
    EXPECT_EQ(registrations[0].extensions, "");
    EXPECT_EQ(registrations[0].uti, "");
    EXPECT_EQ(registrations[1].type, FileTypes::UntitledType().get());
    // The untitled type is registered with every descriptive field empty, so all five of its
    // strings are checked against "" in one loop.
    for (const auto& field : {registrations[1].name, registrations[1].macType, registrations[1].macCreator,
                              registrations[1].extensions, registrations[1].uti})
        EXPECT_EQ(field, "");

    // Both declared types share these three properties, so each entry of pAllFileTypes is checked
    // the same way rather than type by type.
    for (const auto& type : FileTypes::pAllFileTypes) {
        EXPECT_TRUE(type->Imported());
        EXPECT_EQ(type->MimeType(), "");
        EXPECT_EQ(type->ConformsTo(), "");
    }
}

}  // namespace
