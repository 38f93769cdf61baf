/*
 * Holds the state of a window's menu headers and items and passes changes on to their peers. A
 * setter stores a new value first and then notifies the peer, if there is one. Before the form has
 * a peer, the state simply waits here until makeWidgets creates the peers; an item added after
 * that gets its own in add. Clicks come in through userClicked, which picks the handler to run.
 */
#include "platform/forms/Menu.h"

#include "platform/forms/Form.h"

#include <stdexcept>

namespace plat {

MenuItem::MenuItem(Menu& menu, int index) : menu_(menu), index_(index) {}

MenuItem::~MenuItem()
{
    peer_.reset();
}

namespace {

template <class Owner, class T>
void update(Owner& owner, T& field, const T& value, detail::Prop what)
{
    // An equal value stops here, so the peer hears of real changes only. The field is stored
    // before apply because the peer reads the new state back from the owner.
    if (field == value)
        return;
    field = value;
    if (owner.peer())
        owner.peer()->apply(what);
}

}  // namespace

void MenuItem::setCaption(const std::string& caption)
{
    update(*this, caption_, caption, detail::Prop::Caption);
}

void MenuItem::setEnabled(bool on)
{
    update(*this, enabled_, on, detail::Prop::Enabled);
}

void MenuItem::setVisible(bool on)
{
    update(*this, visible_, on, detail::Prop::Visible);
}

void MenuItem::setChecked(bool on)
{
    update(*this, checked_, on, detail::Prop::Value);
}

void MenuItem::setShortcut(Shortcut shortcut)
{
    update(*this, shortcut_, shortcut, detail::Prop::Style);
}

bool MenuItem::available() const
{
    return !isSeparator() && enabled_ && visible_ && menu_.enabled() && menu_.visible() && menu_.form().enabled();
}

void MenuItem::userClicked()
{
    if (!available())
        return;
    // Only one handler runs: the menu's onClick is a fallback, not a second listener.
    if (onClick)
        onClick();
    else if (menu_.onClick)
        menu_.onClick(index_);
}

Menu::Menu(Form& form) : form_(form)
{
    form_.registerMenu(this);
    if (form_.peer())
        makeWidgets();
    form_.menuBarChanged();
}

Menu::~Menu()
{
    // Item peers go before the header's peer, and both are gone before the form drops this menu
    // and is told that its bar changed.
    items_.clear();
    peer_.reset();
    form_.unregisterMenu(this);
    form_.menuBarChanged();
}

void Menu::setCaption(const std::string& caption)
{
    update(*this, caption_, caption, detail::Prop::Caption);
}

void Menu::setEnabled(bool on)
{
    update(*this, enabled_, on, detail::Prop::Enabled);
}

void Menu::setVisible(bool on)
{
    // update makes the same test, but without this one menuBarChanged would run even when nothing
    // changed.
    if (visible_ == on)
        return;
    update(*this, visible_, on, detail::Prop::Visible);
    form_.menuBarChanged();
}

MenuItem& Menu::add(int index, const std::string& caption, Shortcut shortcut)
{
    if (items_.count(index))
        throw std::invalid_argument("menu item exists: " + std::to_string(index));
    auto item = std::make_unique<MenuItem>(*this, index);
    MenuItem& ref = *item;
    items_.emplace(index, std::move(item));
    // Set directly, not by the setters, as the item has no peer to notify yet; the peer is created
    // below from the finished state.
    ref.caption_ = caption;
    ref.shortcut_ = shortcut;
    if (peer_)
        ref.peer_ = detail::createPeer(ref);
    return ref;
}

void Menu::makeWidgets()
{
    // Makes a repeated call harmless: existing peers are kept, not replaced.
    if (peer_)
        return;
    peer_ = detail::createPeer(*this);
    for (auto& [index, item] : items_)
        item->peer_ = detail::createPeer(*item);
}

MenuItem& Menu::item(int index)
{
    auto it = items_.find(index);
    if (it == items_.end())
        throw std::out_of_range("no menu item " + std::to_string(index));
    return *it->second;
}

const MenuItem& Menu::item(int index) const
{
    return const_cast<Menu*>(this)->item(index);
}

std::vector<int> Menu::indices() const
{
    std::vector<int> out;
    for (const auto& [index, item] : items_)
        out.push_back(index);
    return out;
}

}  // namespace plat
