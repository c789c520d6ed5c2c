// The message box seam: the text reaches the presenter and Show returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_dialog.h"

namespace {

TEST(MessageDialogTest, ShowsTheTextThroughThePresenterAndReturns) {
    std::vector<std::string> shown;
    MessageDialog::SetPresenter([&](const std::string& text) { shown.push_back(text); });
    MessageDialog::Show("Enter N for sample 1");
    MessageDialog::SetPresenter(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>({"Enter N for sample 1"}));
}

}  // namespace
