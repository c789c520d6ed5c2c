// The menu tree: named entries with their properties, the quit item, and the
// bar that draws itself on a window.
#include "menu_item.h"

#include <QMainWindow>
#include <QMenuBar>

#include <utility>

#include "exceptions.h"
#include "menu_bar_view.h"
#include "runtime.h"

// Held behind a unique_ptr; an item starts visible, enabled, with no command key assigned.
struct MenuItem::Data {
    std::string name;
    std::string text;
    std::string commandKey;
    // Tells a command key set to "" from one never set.
    bool commandKeyAssigned = false;
    bool autoEnable = false;
    bool visible = true;
    bool enabled = true;
    std::vector<std::shared_ptr<MenuItem>> children;
};

namespace {

// One hook for every item, empty until set, so BeginOperation skips it by default.
std::function<void(std::string_view, const MenuItem&)>& OperationHook() {
    static std::function<void(std::string_view, const MenuItem&)> hook;
    return hook;
}

}  // namespace

// Construction counts as an operation: the thread is checked and the hook sees the new item.
MenuItem::MenuItem() : m_data(std::make_unique<Data>()) {
    BeginOperation("MenuItem.Constructor");
}

// Defined here, where Data is complete, as the unique_ptr's deleter needs.
MenuItem::~MenuItem() = default;

void MenuItem::BeginOperation(std::string_view operation) const {
    CheckUIThread(operation);
    if (OperationHook()) OperationHook()(operation, *this);
}

void MenuItem::SetOperationHook(std::function<void(std::string_view, const MenuItem&)> hook) {
    OperationHook() = std::move(hook);
}

// Getters run no thread check or hook; only setters and tree operations do.
const std::string& MenuItem::Name() const {
    return m_data->name;
}

void MenuItem::Name(std::string name) {
    BeginOperation("MenuItem.Name");
    m_data->name = std::move(name);
}

const std::string& MenuItem::Text() const {
    return m_data->text;
}

void MenuItem::Text(std::string text) {
    BeginOperation("MenuItem.Text");
    m_data->text = std::move(text);
}

const std::string& MenuItem::CommandKey() const {
    return m_data->commandKey;
}

// The flag is set even when the key is empty.
void MenuItem::CommandKey(std::string key) {
    BeginOperation("MenuItem.CommandKey");
    m_data->commandKey = std::move(key);
    m_data->commandKeyAssigned = true;
}

bool MenuItem::CommandKeyAssigned() const {
    return m_data->commandKeyAssigned;
}

bool MenuItem::AutoEnable() const {
    return m_data->autoEnable;
}

void MenuItem::AutoEnable(bool autoEnable) {
    BeginOperation("MenuItem.AutoEnable");
    m_data->autoEnable = autoEnable;
}

bool MenuItem::Visible() const {
    return m_data->visible;
}

void MenuItem::Visible(bool visible) {
    BeginOperation("MenuItem.Visible");
    m_data->visible = visible;
}

bool MenuItem::Enabled() const {
    return m_data->enabled;
}

void MenuItem::Enabled(bool enabled) {
    BeginOperation("MenuItem.Enabled");
    m_data->enabled = enabled;
}

void MenuItem::AddMenu(std::shared_ptr<MenuItem> child) {
    BeginOperation("MenuItem.AddMenu");
    // A nil child throws before the list changes.
    if (!child) throw NilObjectException("the entry appended to menu '" + m_data->name + "'");
    m_data->children.push_back(std::move(child));
}

// With duplicate names the earliest child wins.
std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const {
    BeginOperation("MenuItem.Child");
    for (const auto& child : m_data->children)
        if (child->Name() == name) return child;
    return nullptr;
}

// Depth first, each child before its descendants: with child A holding grandchild "X" ahead of a
// child "X", Lookup("X") returns A's grandchild. Each level runs BeginOperation again.
std::shared_ptr<MenuItem> MenuItem::Lookup(std::string_view name) const {
    BeginOperation("MenuItem.Lookup");
    for (const auto& child : m_data->children) {
        if (child->Name() == name) return child;
        if (auto found = child->Lookup(name)) return found;
    }
    return nullptr;
}

const std::vector<std::shared_ptr<MenuItem>>& MenuItem::Children() const {
    return m_data->children;
}

// The base item does nothing beyond the window's handler.
void MenuItem::Chosen() {}

void QuitMenuItem::Chosen() {
    Quit(0);
}

// The bar is owned by the window and the view by the bar; the view gets a copy of the child list,
// so entries added later are not drawn.
void MenuBar::AttachTo(QMainWindow& window, MenuHost& host) {
    CheckUIThread("MenuBar.AttachTo");
    auto* bar = new QMenuBar(&window);
    new MenuBarView(*bar, window, host, Children());
    window.setMenuBar(bar);
}
