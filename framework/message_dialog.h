// The modal message box with an OK button.
#pragma once

#include <functional>
#include <string>

namespace MessageDialog {

// Shows the text in a modal box titled "Vornel"; returns when it is closed.
// The box blocks every other window of the program, so it cannot be left
// minimised: it comes back at once, active, for Return to close it.
void Show(const std::string& text);

// Seam for tests: receives the text in place of the box, which then counts as
// closed at once. An empty presenter brings the real box back.
void SetPresenter(std::function<void(const std::string&)> presenter);

}  // namespace MessageDialog
