// The framework's file type: converting it registers it, a change withdraws that.
#include <gtest/gtest.h>

#include "file_type.h"

namespace {

TEST(FileTypeTest, ConvertingRegistersOnceAndAFieldChangeWithdrawsTheRegistration) {
    FileType type;
    type.Name("notes");
    EXPECT_EQ(type.OperatorConvert(), "notes");
    EXPECT_EQ(type.OperatorConvert(), "notes");
    ASSERT_EQ(RegisteredFileTypes().size(), 1u);
    EXPECT_EQ(RegisteredFileTypes()[0].type, &type);

    type.MacType("TEXT");
    EXPECT_FALSE(type.IsRegistered());
    EXPECT_TRUE(RegisteredFileTypes().empty());
}

}  // namespace
