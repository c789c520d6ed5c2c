// Putting a window of the program before the user: the program's windows when
// it shows them, and a message box the user minimised.
#pragma once

class QWidget;

// Shows the toolkit window, restored if it was minimised, in front of the
// others and active.
void BringForward(QWidget& window);
