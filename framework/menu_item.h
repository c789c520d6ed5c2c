// Menus: the tree of named entries and its drawing as a Qt menu bar.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MenuHost;
class QMainWindow;

class MenuItem {
public:
    MenuItem();
    virtual ~MenuItem();

    // Properties
    const std::string& Name() const;
    void Name(std::string name);
    const std::string& Text() const;  // "-" draws a separator line; an empty text is not drawn
    void Text(std::string text);
    const std::string& CommandKey() const;  // portable shortcut text such as "Ctrl+Q"
    void CommandKey(std::string key);
    bool CommandKeyAssigned() const;  // whether CommandKey was ever set, even to ""
    bool AutoEnable() const;
    void AutoEnable(bool autoEnable);
    bool Visible() const;
    void Visible(bool visible);
    bool Enabled() const;
    void Enabled(bool enabled);

    // The tree
    void AddMenu(std::shared_ptr<MenuItem> child);            // appends at the end
    std::shared_ptr<MenuItem> Child(std::string_view name) const;  // a direct child, or nil
    std::shared_ptr<MenuItem> Lookup(std::string_view name) const; // anywhere below, or nil
    const std::vector<std::shared_ptr<MenuItem>>& Children() const;

    // What choosing the item does beyond running the window's handler.
    virtual void Chosen();

    // Seam for tests: runs at the start of every menu operation, after the
    // thread check, with the operation's name and the item it acts on; an
    // exception it throws fails that operation. An empty hook removes it.
    static void SetOperationHook(std::function<void(std::string_view operation, const MenuItem& item)> hook);

private:
    void BeginOperation(std::string_view operation) const;

    struct Data;
    std::unique_ptr<Data> m_data;
};

// Ends the application through Quit with 0 when chosen.
class QuitMenuItem : public MenuItem {
public:
    void Chosen() override;
};

// An ordinary item in its menu on this platform.
class AppleMenuItem : public MenuItem {};

class MenuBar : public MenuItem {
public:
    // Draws the bar on the window, replacing any bar it had; choices and
    // enabling go through the host, which must outlive the window's bar.
    void AttachTo(QMainWindow& window, MenuHost& host);
};
