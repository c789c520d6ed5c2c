// The splash window shown at start, which gives way to the main window and
// later serves as the About box.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"
#include "label.h"
#include "timer.h"
#include "window.h"

// The class of the splash window's timer, so that the window holds it as one of its controls.
class wrapper_Timer1 : public Timer {};

class AboutWnd : public Window {
public:
    AboutWnd();

    Label& StaticText5();
    Canvas& Canvas1();
    Timer& Timer1();

    void Timer1_Action(Timer& sender);

private:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void AddMenuHandlers(Window& target) override;
    bool Event_KeyDown(const std::string& key) override;
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
    bool AboutMenuItem_Action();
    void GiveWayToMainWindow();
};

// The single instance, built on the first call; its design shows it.
class AboutWnd& AboutWnd();
