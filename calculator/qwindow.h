// The method-information window: the formula picture above a text naming the
// published algorithm behind the probability.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"
#include "text_area.h"
#include "window.h"

class Qwindow : public Window {
public:
    Qwindow();

    TextArea& StaticText1();
    Canvas& Canvas1();

private:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void Event_Close() override;
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
    bool Event_KeyDown(const std::string& key) override;
};

// The single instance, built and shown on the first call.
class Qwindow& Qwindow();
