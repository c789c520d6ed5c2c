// The calculator's main window: the test choice, the two samples' entries,
// "Calculate" with its results, "Clear", and the links to the menus and the About box.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "canvas.h"
#include "group_box.h"
#include "label.h"
#include "menu_item.h"
#include "push_button.h"
#include "radio_button.h"
#include "separator.h"
#include "text_field.h"
#include "window.h"

class ControlWnd : public Window {
public:
    ControlWnd();

    // Controls, in creation order.
    Label& n2text();
    TextField& rfld();
    GroupBox& GroupBox2();
    TextField& m2fld();
    TextField& sd2fld();
    TextField& n2fld();
    Label& StaticText3();
    Label& StaticText4();
    Separator& Sep2();
    Label& rtext();
    GroupBox& GroupBox1();
    TextField& m1fld();
    TextField& sd1fld();
    TextField& n1fld();
    Label& StaticText1();
    Label& StaticText2();
    Label& StaticText7();
    Separator& Sep1();
    Canvas& HarnetTitle();
    PushButton& CalcBtn();
    PushButton& ClearBtn();
    Label& copyright();
    TextField& tfld();
    TextField& pfld();
    Label& dtail();
    RadioButton& IBtn();
    RadioButton& RBtn();
    GroupBox& typeBox();
    Label& ttext();
    TextField& dfFld();
    Label& dfText();
    Label& StaticText5();
    PushButton& PushButton1();

    // Control event handlers. The four KeyDown handlers are the numeric key
    // filter: True swallows the key.
    bool m2fld_KeyDown(TextField& sender, const std::string& key);
    bool sd2fld_KeyDown(TextField& sender, const std::string& key);
    bool m1fld_KeyDown(TextField& sender, const std::string& key);
    bool sd1fld_KeyDown(TextField& sender, const std::string& key);
    void HarnetTitle_MouseExit(Canvas& sender);
    void HarnetTitle_MouseEnter(Canvas& sender);
    void CalcBtn_Action(PushButton& sender);
    void ClearBtn_Action(PushButton& sender);
    void IBtn_Action(RadioButton& sender);
    void RBtn_Action(RadioButton& sender);
    bool typeBox_MouseDown(GroupBox& sender, std::int64_t x, std::int64_t y);
    bool PushButton1_MouseDown(PushButton& sender, std::int64_t x, std::int64_t y);

    // Menu items of the window's bar, the menus from last to first, each
    // followed by its items from last to first.
    std::shared_ptr<MenuItem> UntitledMenu4();
    std::shared_ptr<MenuItem> WindowMenu();
    std::shared_ptr<AppleMenuItem> UntitledMenu5();
    std::shared_ptr<AppleMenuItem> AboutHarnet();
    std::shared_ptr<MenuItem> UntitledMenu6();
    std::shared_ptr<MenuItem> AboutMenuItem();
    std::shared_ptr<MenuItem> ControlMenuItem();
    std::shared_ptr<MenuItem> UntitledMenu0();
    std::shared_ptr<MenuItem> UntitledMenu7();
    std::shared_ptr<MenuItem> EditClear();
    std::shared_ptr<MenuItem> EditPaste();
    std::shared_ptr<MenuItem> EditCopy();
    std::shared_ptr<MenuItem> EditCut();
    std::shared_ptr<MenuItem> UntitledMenu1();
    std::shared_ptr<MenuItem> EditUndo();
    std::shared_ptr<MenuItem> UntitledMenu2();
    std::shared_ptr<MenuItem> UntitledMenu8();
    std::shared_ptr<QuitMenuItem> FileQuit();
    std::shared_ptr<MenuItem> FilePrint();
    std::shared_ptr<MenuItem> UntitledMenu3();

private:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void CreateControls1();
    void AddMenuHandlers(Window& target) override;
    void Event_Close() override;
    void Event_Activate() override;
    void Event_EnableMenuItems() override;
    bool AboutMenuItem_Action();
    bool AboutHarnet_Action();

    // The controls that both tests show, in the order they are shown.
    std::array<RectControl*, 12> SampleControls();
    template <class Item>
    std::shared_ptr<Item> MenuItemAs(std::string_view name, std::string_view className) const;
};

// The single instance, built on the first call; its design shows it.
class ControlWnd& ControlWnd();
