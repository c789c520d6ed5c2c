// The program's one menu bar and the accessor that builds it on first use.
#pragma once

#include <memory>

#include "menu_item.h"

class Menu : public MenuBar {
public:
    void Constructor();  // runs the five builders, one top-level menu each
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

    // The built bar; empty until the accessor's first build has finished.
    // Tests clear it to build again.
    static std::shared_ptr<Menu> implicitInstance;
};

// The single bar, built on the first call. The function hides the class's
// name: elsewhere the class is `class Menu`.
std::shared_ptr<Menu> Menu();
