#include "platform/forms/Form.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Menu.h"

#include <algorithm>

namespace plat {

Form::Form() = default;

void Form::makeWidgets()
{
    if (peer_)
        return;
    peer_ = detail::createPeer(*this);
    // In the order the controls were created, which is the order of the Tab
    // key; by position, so that a control made meanwhile comes last and is
    // made too.
    for (size_t i = 0; i < created_.size(); ++i)
        created_[i]->makeWidgets();
    for (Menu* menu : menus_)
        menu->makeWidgets();
    // The headers decide the rows of the menu bar.
    if (!menus_.empty())
        notify(detail::Prop::Geometry);
}

Form::~Form()
{
    // Released in the body, while the object is still a whole Form: the peer was created with a
    // reference to it.
    peer_.reset();
}

void Form::notify(detail::Prop what)
{
    if (peer_)
        peer_->apply(what);
}

void Form::setCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    notify(detail::Prop::Caption);
}

void Form::setLeft(double twips)
{
    move(twips, top_);
}

void Form::setTop(double twips)
{
    move(left_, twips);
}

void Form::setWidth(double twips)
{
    move(left_, top_, twips, height_);
}

void Form::setHeight(double twips)
{
    move(left_, top_, width_, twips);
}

void Form::move(double left, double top)
{
    // The four-argument move() drops the design height. A change of position alone must not, so it
    // is saved and put back.
    const auto design = designClientHeight_;
    move(left, top, width_, height_);
    designClientHeight_ = design;
}

void Form::move(double left, double top, double width, double height)
{
    // Dropped before the comparison: setting the Height to the value it already has still ends the
    // rule of the client height.
    designClientHeight_.reset();
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(detail::Prop::Geometry);
}

bool Form::hasMenuBar() const
{
    return std::any_of(menus_.begin(), menus_.end(), [](const Menu* m) { return m->visible(); });
}

double Form::clientWidth() const
{
    return std::max(0.0, width_ - 2 * frameBorder);
}

double Form::clientHeight() const
{
    // With a height of 3600 this gives 3600 - 90 - 285 = 3225, or 2925 with a visible menu. A
    // window smaller than its frame gives 0, not a negative size.
    return std::max(0.0, height_ - 2 * frameBorder - captionHeight - (hasMenuBar() ? menuBarHeight : 0.0));
}

void Form::setClientSize(double width, double height)
{
    move(left_, top_, width + 2 * frameBorder,
         height + 2 * frameBorder + captionHeight + (hasMenuBar() ? menuBarHeight : 0.0));
    // Must come after move(), which clears it. A client height of 3225 makes the outer height 3600
    // without a menu bar.
    designClientHeight_ = height;
}

void Form::menuBarChanged()
{
    // When a first menu becomes visible, a design height of 3225 takes the outer height from 3600
    // to 3900. Without a design height the outer size stays and the client area shrinks by 300
    // instead.
    if (designClientHeight_) {
        const double client = *designClientHeight_;
        setClientSize(width_ - 2 * frameBorder, client);
    }
    // Needed even when the outer size did not change, because the menu bar still shifts the client
    // area.
    notify(detail::Prop::Geometry);
}

void Form::setBorderStyle(BorderStyle style)
{
    if (borderStyle_ == style)
        return;
    borderStyle_ = style;
    notify(detail::Prop::Style);
}

void Form::setCloseBox(bool on)
{
    if (closeBox_ == on)
        return;
    closeBox_ = on;
    notify(detail::Prop::Style);
}

void Form::setMinButton(bool on)
{
    if (minButton_ == on)
        return;
    minButton_ = on;
    notify(detail::Prop::Style);
}

void Form::setMaxButton(bool on)
{
    if (maxButton_ == on)
        return;
    maxButton_ = on;
    notify(detail::Prop::Style);
}

void Form::setShowInTaskbar(bool on)
{
    if (taskbar_ == on)
        return;
    taskbar_ = on;
    notify(detail::Prop::Style);
}

void Form::setFont(const Font& font)
{
    font_ = font;
    notify(detail::Prop::Font);
}

void Form::setBackColour(Colour colour)
{
    if (backColour_ == colour)
        return;
    backColour_ = colour;
    notify(detail::Prop::Colours);
}

void Form::show()
{
    makeWidgets();
    if (!visible_) {
        visible_ = true;
        notify(detail::Prop::Visible);
    }
    // Outside the condition, so that show() also raises a window that is already visible.
    notify(detail::Prop::ZOrder);
}

void Form::hide()
{
    setVisible(false);
}

void Form::setVisible(bool on)
{
    if (on) {
        show();
        return;
    }
    if (!visible_)
        return;
    visible_ = false;
    // A hidden window counts as inactive, so the next userActivated() runs onActivate again.
    active_ = false;
    notify(detail::Prop::Visible);
}

void Form::setEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    notify(detail::Prop::Enabled);
}

void Form::setWindowState(WindowState state)
{
    if (state_ == state)
        return;
    state_ = state;
    notify(detail::Prop::Style);
}

void Form::setFocus()
{
    if (visible_)
        notify(detail::Prop::Focus);
}

bool Form::isActive() const
{
    return active_;
}

void Form::focusControl(Control& control)
{
    // Recorded even while the window is hidden or the control has no widget; only the actual focus
    // request depends on those.
    activeControl_ = &control;
    if (visible_ && control.peer())
        control.peer()->apply(detail::Prop::Focus);
}

void Form::setMousePointer(MousePointer pointer)
{
    if (pointer_ == pointer)
        return;
    pointer_ = pointer;
    notify(detail::Prop::Pointer);
}

void Form::refresh()
{
    notify(detail::Prop::Refresh);
}

void Form::load()
{
    if (loaded_)
        return;
    // Set before onLoad runs, so that a load() from inside the handler returns at once. loading_
    // tells unload() that the handler is still running.
    loaded_ = true;
    loading_ = true;
    if (onLoad)
        onLoad();
    loading_ = false;
}

bool Form::unload(UnloadReason reason)
{
    // An unload() called while this one is past its questions, for instance during hide(), reports
    // success without asking the handlers again.
    if (unloading_)
        return true;
    bool cancel = false;
    if (onQueryUnload)
        onQueryUnload(cancel, reason);
    // A refusal here skips onUnload altogether, and the window stays loaded and visible.
    if (cancel)
        return false;
    if (onUnload)
        onUnload(cancel);
    if (cancel)
        return false;
    unloading_ = true;
    hide();
    loaded_ = false;
    if (loading_) {
        // The slot destroys the window when its load handling has returned.
        unloadedWhileLoading_ = true;
        return true;
    }
    if (releaseFromSlot) {
        // The slot may destroy this window here: touch nothing afterwards.
        auto release = releaseFromSlot;
        // Called through the local copy because the slot clears releaseFromSlot, and may destroy
        // the window holding it, while the call is still running.
        release();
        return true;
    }
    // Without a slot the object lives on, hidden and not loaded, and can be loaded and unloaded
    // again.
    unloading_ = false;
    return true;
}

void Form::registerMenu(Menu* menu)
{
    menus_.push_back(menu);
}

void Form::unregisterMenu(Menu* menu)
{
    menus_.erase(std::remove(menus_.begin(), menus_.end(), menu), menus_.end());
}

void Form::setDefaultButton(CommandButton* button)
{
    defaultButton_ = button;
}

void Form::setCancelButton(CommandButton* button)
{
    cancelButton_ = button;
}

void Form::forgetControl(Control* control)
{
    // The window holds bare pointers to its controls, so each place that may name this one is
    // cleared. Only addresses are compared; the control itself is not used.
    created_.erase(std::remove(created_.begin(), created_.end(), control), created_.end());
    if (activeControl_ == control)
        activeControl_ = nullptr;
    if (defaultButton_ == control)
        defaultButton_ = nullptr;
    if (cancelButton_ == control)
        cancelButton_ = nullptr;
}

namespace {

bool pressable(CommandButton* button)
{
    return button && button->effectivelyVisible() && button->effectivelyEnabled();
}

// A control that the user types text into: a text box or an editable list.
bool isTextField(const Control* control)
{
    if (dynamic_cast<const TextBox*>(control))
        return true;
    const auto* list = dynamic_cast<const ComboBox*>(control);
    return list && list->style() == ComboBox::Style::Editable;
}

// The editing keys of a text field on the desktop: cut, copy, paste, undo and
// select all.
bool isEditingKey(const Shortcut& stroke)
{
    // Ctrl must be the only modifier: Ctrl+Shift+Z is not an editing key here and can still match
    // a menu shortcut.
    if (stroke.modifiers != CtrlModifier)
        return false;
    for (const char letter : {'X', 'C', 'V', 'Z', 'A'})
        if (stroke.key == letterKey(letter))
            return true;
    return false;
}

}  // namespace

bool Form::userKeyDown(KeyEvent& key)
{
    // Reporting the key as used up keeps it from the controls of a disabled window.
    if (!enabled_)
        return true;
    if (onKeyDown) {
        onKeyDown(key);
        if (key.consumed)
            return true;
    }
    const Shortcut stroke{key.key, key.modifiers};
    // In a text field its editing keys edit the text, whatever menu item
    // has the same shortcut (Ctrl+X cuts there and exits elsewhere).
    if (isEditingKey(stroke) && isTextField(activeControl_) && activeControl_->effectivelyVisible() &&
        activeControl_->effectivelyEnabled())
        return false;
    for (Menu* menu : std::vector<Menu*>(menus_)) {
        for (int index : menu->indices()) {
            MenuItem& item = menu->item(index);
            // The first available match in menu order takes the key. An unavailable item is passed
            // over, so a later one with the same shortcut can still run.
            if (!item.shortcut().isNone() && item.shortcut() == stroke && item.available()) {
                item.userClicked();
                return true;
            }
        }
    }
    if (key.modifiers == NoModifier && (key.key == Key::Enter || key.key == Key::Escape)) {
        CommandButton* target = nullptr;
        if (key.key == Key::Enter) {
            // Enter presses the button that has the focus, else the default button.
            auto* focused = dynamic_cast<CommandButton*>(activeControl_);
            // A focused button that is hidden or disabled gives way to the default button.
            target = pressable(focused) ? focused : defaultButton_;
        } else {
            target = cancelButton_;
        }
        // Covers a missing button as well as a hidden or disabled one; the key is then not used up
        // and goes on to the control.
        if (pressable(target)) {
            target->press();
            return true;
        }
    }
    return false;
}

void Form::userClose()
{
    // A disabled window takes no input, its close box included.
    if (!closeBox_ || !enabled_)
        return;
    // The result is not needed: when a handler cancels, the window simply stays open.
    unload(UnloadReason::CloseBox);
}

void Form::userActivated()
{
    // Repeated activation reports run onActivate once, until the window is deactivated or hidden.
    if (active_)
        return;
    active_ = true;
    if (onActivate)
        onActivate();
}

void Form::userMoved(double left, double top)
{
    // The toolkit shows the window there already.
    left_ = left;
    top_ = top;
}

void Form::userResized(double width, double height)
{
    // A size chosen by the user replaces the designed one, so later menu changes no longer alter
    // the outer height.
    designClientHeight_.reset();
    width_ = width;
    height_ = height;
}

void Form::userStateChanged(WindowState state)
{
    state_ = state;
}

void Form::userDeactivated()
{
    active_ = false;
}

}  // namespace plat
