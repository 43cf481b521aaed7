/// The rows and pages of the developer menu.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DebugSubMenu;
class Gui;

/// The menu as its items see it.
class IDebugMenu {
public:
    virtual ~IDebugMenu() = default;
    virtual void PushMenu(std::shared_ptr<DebugSubMenu> menu) = 0;
    virtual void PopMenu() = 0;
    virtual void Close() = 0;
};

/// A button with the item's name. Items are made with make_shared, and the menu outlives them.
class DebugMenuItem : public std::enable_shared_from_this<DebugMenuItem> {
public:
    DebugMenuItem(IDebugMenu& root, std::string name) : root(root), _name(std::move(name)) {}
    virtual ~DebugMenuItem() = default;

    const std::string& Name() const { return _name; }
    virtual void Draw(Gui& gui, float height);
    virtual void OnAction() {}

protected:
    IDebugMenu& root;

private:
    std::string _name;
};

class ButtonItem : public DebugMenuItem {
public:
    ButtonItem(IDebugMenu& root, std::string name, std::function<void()> action)
        : DebugMenuItem(root, std::move(name)), _action(std::move(action)) {}

    void SetAction(std::function<void()> action) { _action = std::move(action); }
    void OnAction() override;

private:
    std::function<void()> _action;
};

class BackItem : public DebugMenuItem {
public:
    explicit BackItem(IDebugMenu& root, std::string caption = "• •") : DebugMenuItem(root, std::move(caption)) {}

    void OnAction() override { root.PopMenu(); }
};

class LabelItem : public DebugMenuItem {
public:
    using DataGetter = std::function<std::string()>;

    LabelItem(IDebugMenu& root, DataGetter dataGetter) : DebugMenuItem(root, ""), _dataGetter(std::move(dataGetter)) {}

    void Draw(Gui& gui, float height) override;

private:
    DataGetter _dataGetter;
};

class TextFieldItem : public DebugMenuItem {
public:
    using DebugMenuItem::DebugMenuItem;

    const std::string& Text() const { return _text; }
    /// A long text is drawn smaller.
    void Draw(Gui& gui, float height) override;

private:
    std::string _text;
};

/// A page. As a row of another page it is the button that opens it.
class DebugSubMenu : public DebugMenuItem {
public:
    /// The root page, which starts empty.
    explicit DebugSubMenu(IDebugMenu& root) : DebugMenuItem(root, "") {}
    /// Starts with "Close" and the way back.
    DebugSubMenu(IDebugMenu& root, std::string name);

    /// Null, and nothing is added, when the page has an element of that name.
    std::shared_ptr<ButtonItem> AddButton(std::string name, std::function<void()> action);
    void AddLabel(LabelItem::DataGetter getter);
    void Add(std::shared_ptr<DebugMenuItem> item) { _elements.push_back(std::move(item)); }
    void Remove(const std::shared_ptr<DebugMenuItem>& item);
    bool Contains(const std::string& name) const;
    void Clear() { _elements.clear(); }
    /// Keeps the first two elements.
    void ClearExceptReturnButton();

    virtual void DrawElements(Gui& gui, float height);
    void OnAction() override;

private:
    std::vector<std::shared_ptr<DebugMenuItem>> _elements;
};
