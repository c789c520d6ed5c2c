// Two small window classes built through the window pattern, recording what
// their handlers see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "group_box.h"
#include "label.h"
#include "push_button.h"
#include "radio_button.h"
#include "text_field.h"
#include "timer.h"
#include "window.h"

// What the handlers saw, in order ("field.KeyDown a", "button.MouseDown", ...).
struct EventLog {
    std::vector<std::string> entries;
    int constructed = 0;
    int destroyed = 0;
    bool swallowDigits = false;         // the field's and PlainWnd's KeyDown swallow the digits 0 to 9
    std::function<void()> keyFailure;   // when set, the field's KeyDown runs it and so throws
};
EventLog& Log();

// A titled window with a field, a button, a radio pair, a group box with a
// label inside, a canvas and a timer.
class TestWnd : public Window {
public:
    TestWnd();
    ~TestWnd() override;

    TextField& field() { return ControlAs<TextField>("field"); }
    TextField& other() { return ControlAs<TextField>("other"); }
    PushButton& button() { return ControlAs<PushButton>("button"); }
    RadioButton& r1() { return ControlAs<RadioButton>("r1"); }
    RadioButton& r2() { return ControlAs<RadioButton>("r2"); }
    GroupBox& box() { return ControlAs<GroupBox>("box"); }
    Label& inner() { return ControlAs<Label>("inner"); }
    Canvas& canvas() { return ControlAs<Canvas>("canvas"); }

private:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers(Window& target) override;
    void Event_Activate() override;
    void Event_Close() override;

    bool field_KeyDown(TextField& field, const std::string& key);
    bool button_MouseDown(PushButton& button, std::int64_t x, std::int64_t y);
    void button_Action(PushButton& button);
    void r1_Action(RadioButton& button);
};
class TestWnd& TestWnd();

// A plain box holding only a label and a canvas, like a splash window.
class PlainWnd : public Window {
public:
    PlainWnd();
    Timer& Timer1() { return ControlAs<Timer>("Timer1"); }

private:
    void Layout() override;
    void CreateControls() override;
    bool Event_KeyDown(const std::string& key) override;
    bool Event_MouseDown(std::int64_t x, std::int64_t y) override;
    void Timer1_Action(Timer& timer);
};
class PlainWnd& PlainWnd();
