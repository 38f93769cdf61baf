#pragma once
// The menu bar of a window: headers and their items. An item whose caption is
// "-" is a separator. Captions carry their mnemonic as "&File".
#include "platform/forms/Peer.h"
#include "platform/forms/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Form;
class Menu;

class MenuItem {
public:
    MenuItem(Menu& menu, int index);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    Menu& menu() { return menu_; }
    const Menu& menu() const { return menu_; }
    int index() const { return index_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool isSeparator() const { return caption_ == "-"; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool checked() const { return checked_; }
    void setChecked(bool on);
    const Shortcut& shortcut() const { return shortcut_; }
    void setShortcut(Shortcut shortcut);

    // Whether a click can reach the item now: it, its header and its window are
    // enabled and visible (the window need not be shown), and it is no separator.
    bool available() const;

    // The item's own handler; when it has none, the menu's onClick runs with
    // the item's index.
    std::function<void()> onClick;
    // Runs the click as the user's choice of the item would (also used for
    // shortcut keys); nothing happens when the item is not available.
    void userClicked();

    detail::Peer* peer() { return peer_.get(); }

private:
    friend class Menu;
    Menu& menu_;
    int index_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    Shortcut shortcut_;
    std::unique_ptr<detail::Peer> peer_;
};

// A header on the window's menu bar with its item array, indexed as the
// program indexes the items; the items stand in index order.
class Menu {
public:
    explicit Menu(Form& form);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    Form& form() { return form_; }
    const Form& form() const { return form_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);

    // Creates the item of an index; std::invalid_argument when it exists.
    MenuItem& add(int index, const std::string& caption = {}, Shortcut shortcut = {});
    // The item of an index; std::out_of_range when there is none.
    MenuItem& item(int index);
    const MenuItem& item(int index) const;
    MenuItem& operator()(int index) { return item(index); }
    MenuItem& operator[](int index) { return item(index); }
    bool contains(int index) const { return items_.count(index) != 0; }
    std::vector<int> indices() const;

    // The click of an item without a handler of its own, with the item's index.
    std::function<void(int index)> onClick;

    detail::Peer* peer() { return peer_.get(); }
    // The widgets of the header and its items, once the window has its own.
    void makeWidgets();

private:
    Form& form_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    std::map<int, std::unique_ptr<MenuItem>> items_;
    std::unique_ptr<detail::Peer> peer_;
};

}  // namespace plat
