/*
 * Holds the state and behaviour of the window controls: a setter typically compares the new value
 * with the stored one, stores it, tells the control's peer which detail::Prop changed, and then
 * runs the program's handler if the change has an event. Actions of the user arrive through the
 * user... methods and mostly pass through the same setters as changes from code, so both raise the
 * same events. Concrete constructors attach the peer themselves, once their own fields exist. Some
 * state is shared: option buttons clear their siblings through the container's children, command
 * buttons hand the window's default and cancel roles to each other, and tab pages answer through
 * their tab control.
 */
#include "platform/forms/Controls.h"

#include "platform/forms/Form.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plat {

namespace {

// Sets a property and tells the peer, when the value differs.
template <class T>
bool assign(T& field, const T& value)
{
    // The result says whether the field changed; callers use it to skip the notification, and any
    // event, for a value that is already set.
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace

// Defines a setter for a property that needs no range check and raises no event; others are
// written by hand. The field and the value must have the same type, because assign deduces one T
// from both: an int field with a double value does not compile. The last argument names the
// detail::Prop sent to the peer.
#define VM_SETTER(Class, Name, Type, field, prop)      \
    void Class::Name(Type value)                       \
    {                                                  \
        if (assign(field, value))                      \
            notify(detail::Prop::prop);                \
    }

// Label ---------------------------------------------------------------------

Label::Label(Container& container) : Coloured(container, Colour::buttonFace())
{
    // This call belongs in the concrete constructor: while a base constructor runs, the virtual
    // makePeer does not yet reach the concrete class. The fields already have their initial values
    // here, so a peer made at once finds them set.
    attachPeer();
}

VM_SETTER(Label, setCaption, const std::string&, caption_, Caption)
VM_SETTER(Label, setAlignment, Alignment, alignment_, Style)
VM_SETTER(Label, setBackStyle, BackStyle, backStyle_, Colours)
VM_SETTER(Label, setBorderStyle, BorderStyle, borderStyle_, Style)

void Label::userClicked()
{
    raise(onClick);
}

// TextBox -------------------------------------------------------------------

TextBox::TextBox(Container& container) : Coloured(container, Colour::windowBackground())
{
    attachPeer();
}

void TextBox::setText(const std::string& text)
{
    // An equal text ends here, which also stops a loop when an onChange handler sets the text
    // again: the nested call raises onChange only if it brings yet another text.
    if (!assign(text_, text))
        return;
    notify(detail::Prop::Text);
    // The handler comes last, so it finds the new text stored and the peer already told.
    raise(onChange);
}

VM_SETTER(TextBox, setMaxLength, int, maxLength_, Style)
VM_SETTER(TextBox, setAlignment, Alignment, alignment_, Style)
VM_SETTER(TextBox, setBorderStyle, BorderStyle, borderStyle_, Style)

void TextBox::selectAll()
{
    // The selection is not stored in the control; this is only a request to the peer.
    notify(detail::Prop::Select);
}

void TextBox::userEdited(const std::string& text)
{
    setText(text);
}

void TextBox::userClicked()
{
    raise(onClick);
}

// ComboBox ------------------------------------------------------------------

ComboBox::ComboBox(Container& container, Style style)
    : Coloured(container, Colour::windowBackground()), style_(style)
{
    // The height of a drop-down list follows its font; this is its usual height.
    height_ = 315;
    // The height is written straight to the field before this call, so a peer made here starts
    // with 315 twips and no separate geometry change is sent.
    attachPeer();
}

void ComboBox::setStyle(Style style)
{
    if (assign(style_, style))
        notify(detail::Prop::Style);
}

const std::string& ComboBox::list(int position) const
{
    if (position < 0 || position >= listCount())
        throw std::out_of_range("no list item " + std::to_string(position));
    return items_[static_cast<size_t>(position)];
}

void ComboBox::addItem(const std::string& item)
{
    items_.push_back(item);
    notify(detail::Prop::Items);
}

void ComboBox::addItem(const std::string& item, int position)
{
    // A position equal to listCount() is allowed and appends the item.
    if (position < 0 || position > listCount())
        throw std::out_of_range("no list position " + std::to_string(position));
    items_.insert(items_.begin() + position, item);
    // Keeps the same item selected: with item 2 selected, an insertion at 2 or before makes the
    // selection 3, and one at 3 leaves it at 2. No selection (-1) is below any valid position and
    // stays. The selected item has not changed, so no event is raised.
    if (listIndex_ >= position)
        ++listIndex_;
    notify(detail::Prop::Items);
}

void ComboBox::removeItem(int position)
{
    if (position < 0 || position >= listCount())
        throw std::out_of_range("no list item " + std::to_string(position));
    items_.erase(items_.begin() + position);
    // Removing the selected item leaves no selection. The List style then loses its text, which
    // can only be that of an item; the Editable style keeps it as a typed text. Removing an
    // earlier item shifts the selection down: with 3 selected, removing 1 gives 2. No event is
    // raised in either case.
    if (listIndex_ == position) {
        listIndex_ = -1;
        if (style_ == Style::List)
            text_.clear();
    } else if (listIndex_ > position) {
        --listIndex_;
    }
    notify(detail::Prop::Items);
}

void ComboBox::clear()
{
    items_.clear();
    listIndex_ = -1;
    text_.clear();
    notify(detail::Prop::Items);
}

void ComboBox::setListIndex(int position)
{
    if (position < -1 || position >= listCount())
        throw std::out_of_range("no list item " + std::to_string(position));
    // Selecting the current position again raises no onClick.
    if (position == listIndex_)
        return;
    // Index and text change together before the peer and the handler hear of it, so neither sees
    // the index of one item with the text of another. Position -1 empties the text. Only onClick
    // is raised here, not onChange.
    listIndex_ = position;
    text_ = position >= 0 ? items_[static_cast<size_t>(position)] : std::string();
    notify(detail::Prop::ListIndex);
    raise(onClick);
}

void ComboBox::setText(const std::string& text)
{
    // The first equal item counts when the list holds duplicates: with the items A, B, A and
    // position 2 selected, setting A in the List style moves the selection to 0 and raises
    // onClick.
    const auto found = std::find(items_.begin(), items_.end(), text);
    const int position = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    if (style_ == Style::List) {
        if (position >= 0)
            setListIndex(position);
        return;
    }
    if (!assign(text_, text))
        return;
    // Set before the peer and onChange are called, so a handler reading listIndex() gets the
    // position that belongs to the new text, or -1 for a text not in the list.
    listIndex_ = position;
    notify(detail::Prop::Text);
    raise(onChange);
}

VM_SETTER(ComboBox, setMaxLength, int, maxLength_, Style)

void ComboBox::userEdited(const std::string& text)
{
    // In the List style an edit reported by the peer is ignored; the text changes there through a
    // selection.
    if (style_ == Style::Editable)
        setText(text);
}

void ComboBox::userPicked(int position)
{
    setListIndex(position);
}

// CheckBox ------------------------------------------------------------------

CheckBox::CheckBox(Container& container) : Coloured(container, Colour::buttonFace())
{
    attachPeer();
}

VM_SETTER(CheckBox, setCaption, const std::string&, caption_, Caption)

void CheckBox::setValue(int value)
{
    // Checked before anything is stored, so a refused value leaves the box as it was.
    if (value < 0 || value > 2)
        throw std::invalid_argument("check box value " + std::to_string(value));
    if (!assign(value_, value))
        return;
    notify(detail::Prop::Value);
    raise(onClick);
}

void CheckBox::userClicked()
{
    setValue(value_ == 1 ? 0 : 1);
}

// OptionButton --------------------------------------------------------------

OptionButton::OptionButton(Container& container) : Coloured(container, Colour::buttonFace())
{
    attachPeer();
}

VM_SETTER(OptionButton, setCaption, const std::string&, caption_, Caption)

void OptionButton::setValue(bool selected)
{
    if (!selected) {
        if (assign(value_, false))
            notify(detail::Prop::Value);
        return;
    }
    // Siblings are cleared before this button is set, so the group never has two selected buttons,
    // and the handler below sees the final state. They get a notification but no onClick. Only
    // direct children of the same container are visited, so options in a nested frame form a group
    // of their own.
    for (Control* sibling : container().children()) {
        auto* option = dynamic_cast<OptionButton*>(sibling);
        if (option && option != this && option->value_) {
            option->value_ = false;
            option->notify(detail::Prop::Value);
        }
    }
    if (assign(value_, true))
        notify(detail::Prop::Value);
    raise(onClick);
}

void OptionButton::userClicked()
{
    setValue(true);
}

// CommandButton -------------------------------------------------------------

CommandButton::CommandButton(Container& container) : Control(container)
{
    attachPeer();
}

VM_SETTER(CommandButton, setCaption, const std::string&, caption_, Caption)

void CommandButton::setPicture(const Picture& picture)
{
    // Pictures are not compared with the one before: setting the same picture again still notifies
    // the peer.
    picture_ = picture;
    notify(detail::Prop::Picture);
}

namespace {

// A window has one default and one cancel button: a button taking the role
// takes it from the other one (through that one's setter), a button giving it
// up leaves the window without.
void passRole(CommandButton& self, bool on, CommandButton* holder, void (Form::*assign)(CommandButton*),
              void (CommandButton::*release)(bool))
{
    // Example: A is the default button and B takes over. A's setter is called with false, finds A
    // as the holder and empties the window's record; then B is recorded. The nested call goes no
    // deeper, since giving up a role releases no other button.
    if (on) {
        if (holder && holder != &self)
            (holder->*release)(false);
        (self.form().*assign)(&self);
    } else if (holder == &self) {
        (self.form().*assign)(nullptr);
    }
}

}  // namespace

void CommandButton::setDefault(bool on)
{
    if (on == default_)
        return;
    // The window's record changes before this button's own flag. The flag test above ends the call
    // when nothing changes, so the previous holder must still have its flag set when it is
    // released from here.
    passRole(*this, on, form().defaultButton(), &Form::setDefaultButton, &CommandButton::setDefault);
    default_ = on;
    notify(detail::Prop::Style);
}

void CommandButton::setCancel(bool on)
{
    if (on == cancel_)
        return;
    passRole(*this, on, form().cancelButton(), &Form::setCancelButton, &CommandButton::setCancel);
    cancel_ = on;
}

void CommandButton::press()
{
    raise(onClick);
}

void CommandButton::userClicked()
{
    press();
}

// Containers ----------------------------------------------------------------

namespace {

// The part of an area, in the coordinates of a control that holds others,
// that is shown: what lies within the control, and within its containers.
Area shownPartIn(const Control& box, const Area& area)
{
    // The area is cut to the box and then moved into the coordinates of the box's container. For a
    // box of 1000 by 800 at (200, 100), an area from (900, 700) to (1200, 900) is cut at (1000,
    // 800) and becomes (1100, 800) to (1200, 900). The walk goes outwards container by container
    // and stops early once nothing is left.
    const Area inside = area.within(Area::of(0, 0, box.width(), box.height())).movedBy(box.left(), box.top());
    return inside.empty() ? inside : box.container().shownPart(inside);
}

}  // namespace

// Does not attach a peer: the frame, panel and picture box do that in their own constructors, when
// their fields exist.
ContainerControl::ContainerControl(Container& container) : Control(container) {}

Area ContainerControl::shownPart(const Area& area) const { return shownPartIn(*this, area); }

Frame::Frame(Container& container) : Coloured(container, Colour::buttonFace())
{
    attachPeer();
}

VM_SETTER(Frame, setCaption, const std::string&, caption_, Caption)

Panel3D::Panel3D(Container& container) : Coloured(container, Colour::buttonFace())
{
    attachPeer();
}

VM_SETTER(Panel3D, setCaption, const std::string&, caption_, Caption)
VM_SETTER(Panel3D, setAlignment, Alignment, alignment_, Style)
VM_SETTER(Panel3D, setBevelOuter, Bevel, bevelOuter_, Style)
VM_SETTER(Panel3D, setBevelInner, Bevel, bevelInner_, Style)

PictureBox::PictureBox(Container& container) : ContainerControl(container)
{
    attachPeer();
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    notify(detail::Prop::Picture);
}

VM_SETTER(PictureBox, setBackColour, Colour, backColour_, Colours)
VM_SETTER(PictureBox, setBorderStyle, BorderStyle, borderStyle_, Style)

void PictureBox::userClicked()
{
    raise(onClick);
}

// Shape and Line ------------------------------------------------------------

Shape::Shape(Container& container) : Control(container)
{
    attachPeer();
}

VM_SETTER(Shape, setFillColour, Colour, fillColour_, Colours)
VM_SETTER(Shape, setFillStyle, FillStyle, fillStyle_, Colours)
VM_SETTER(Shape, setBorderColour, Colour, borderColour_, Colours)
VM_SETTER(Shape, setBorderWidth, int, borderWidth_, Style)

Line::Line(Container& container) : Control(container)
{
    attachPeer();
}

void Line::updateBox()
{
    // The box is written to the fields directly. Calling setLeft or setWidth here would move the
    // end points and come back to this method without end. A line from (300, 900) to (150, 200)
    // gets left 150, top 200, width 150 and height 700.
    left_ = std::min(x1_, x2_);
    top_ = std::min(y1_, y2_);
    width_ = std::fabs(x2_ - x1_);
    height_ = std::fabs(y2_ - y1_);
    notify(detail::Prop::Geometry);
}

void Line::setX1(double twips)
{
    if (assign(x1_, twips))
        updateBox();
}

void Line::setY1(double twips)
{
    if (assign(y1_, twips))
        updateBox();
}

void Line::setX2(double twips)
{
    if (assign(x2_, twips))
        updateBox();
}

void Line::setY2(double twips)
{
    if (assign(y2_, twips))
        updateBox();
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    // All four values are stored before one update, so the peer gets a single notification and no
    // box of a half-moved line.
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    updateBox();
}

void Line::setLeft(double twips)
{
    // left_ is the smaller x of the two ends, so shifting both by the difference puts the box at
    // the wanted place and keeps the line's length and direction.
    const double dx = twips - left_;
    x1_ += dx;
    x2_ += dx;
    updateBox();
}

void Line::setTop(double twips)
{
    const double dy = twips - top_;
    y1_ += dy;
    y2_ += dy;
    updateBox();
}

void Line::setWidth(double twips)
{
    // The left end stays and the right end moves, whichever of the two points that is. With x1 =
    // 500 and x2 = 200, a width of 100 sets x1 to 300. A negative width carries the moving end
    // past the fixed one: from x1 = 200 and x2 = 500, -50 gives x2 = 150, a box at 150 that is 50
    // wide.
    if (x2_ >= x1_)
        x2_ = x1_ + twips;
    else
        x1_ = x2_ + twips;
    updateBox();
}

void Line::setHeight(double twips)
{
    // As for the width: the upper end stays and the lower one moves.
    if (y2_ >= y1_)
        y2_ = y1_ + twips;
    else
        y1_ = y2_ + twips;
    updateBox();
}

VM_SETTER(Line, setBorderColour, Colour, borderColour_, Colours)
VM_SETTER(Line, setBorderWidth, int, borderWidth_, Style)

// UpDown --------------------------------------------------------------------

UpDown::UpDown(Container& container) : Control(container)
{
    attachPeer();
}

void UpDown::userUp()
{
    // The control keeps no value of its own; the handlers do the stepping.
    raise(onUpClick);
}

void UpDown::userDown()
{
    raise(onDownClick);
}

// TabControl ----------------------------------------------------------------

TabPage::TabPage(TabControl& owner, int tab) : owner_(owner), tab_(tab)
{
    // Does nothing while the tab control has no peer; the page then gets its own from
    // TabControl::makeWidgets.
    makeWidgets();
}

TabPage::~TabPage()
{
    peer_.reset();
}

Form& TabPage::form()
{
    return owner_.form();
}

const Form& TabPage::form() const
{
    return owner_.form();
}

bool TabPage::effectivelyVisible() const
{
    // Controls on a page that is not the current one thus count as hidden, although their own
    // visible flags stay set.
    return owner_.effectivelyVisible() && owner_.currentTab() == tab_;
}

bool TabPage::effectivelyEnabled() const
{
    return owner_.effectivelyEnabled();
}

// Places on a page are relative to the tab control's corner, so the tab control itself serves as
// the box. Which tab is current plays no part here; effectivelyVisible answers that.
Area TabPage::shownPart(const Area& area) const { return shownPartIn(owner_, area); }

Font TabPage::effectiveFont() const
{
    return owner_.font();
}

TabControl::TabControl(Container& container, int tabs) : Control(container)
{
    // The peer comes before the pages, because a page can make its own peer only when its owner
    // has one.
    attachPeer();
    setTabs(tabs);
}

TabControl::~TabControl()
{
    // The pages refer back to this tab control, so they go first, while its other members still
    // exist.
    pages_.clear();
}

void TabControl::setTabs(int count)
{
    if (count < 1)
        throw std::invalid_argument("a tab control needs a tab");
    while (tabs() > count) {
        pages_.pop_back();
        captions_.pop_back();
    }
    // tabs() counts the pages, so it stays at the new tab's index until the page is added: growing
    // from 1 to 3 adds "Tab 1" and "Tab 2" with pages 1 and 2. The caption must therefore be added
    // before the page.
    while (tabs() < count) {
        captions_.push_back("Tab " + std::to_string(tabs()));
        pages_.push_back(std::make_unique<TabPage>(*this, tabs()));
    }
    // Removing the current tab moves to the last one left, without raising onClick: with tab 2 of
    // three shown, a count of 1 makes it 0.
    if (currentTab_ >= count)
        currentTab_ = count - 1;
    notify(detail::Prop::Items);
}

const std::string& TabControl::tabCaption(int tab) const
{
    if (tab < 0 || tab >= tabs())
        throw std::out_of_range("no tab " + std::to_string(tab));
    return captions_[static_cast<size_t>(tab)];
}

void TabControl::setTabCaption(int tab, const std::string& caption)
{
    if (tab < 0 || tab >= tabs())
        throw std::out_of_range("no tab " + std::to_string(tab));
    if (assign(captions_[static_cast<size_t>(tab)], caption))
        notify(detail::Prop::Items);
}

void TabControl::setCurrentTab(int tab)
{
    if (tab < 0 || tab >= tabs())
        throw std::out_of_range("no tab " + std::to_string(tab));
    if (tab == currentTab_)
        return;
    // Kept for the handler, which gets the old tab as its argument and finds the new one in
    // currentTab().
    const int previous = currentTab_;
    currentTab_ = tab;
    notify(detail::Prop::Value);
    if (onClick)
        onClick(previous);
}

VM_SETTER(TabControl, setTabHeight, double, tabHeight_, Geometry)

TabPage& TabControl::page(int tab)
{
    if (tab < 0 || tab >= tabs())
        throw std::out_of_range("no tab " + std::to_string(tab));
    return *pages_[static_cast<size_t>(tab)];
}

void TabControl::userSelectedTab(int tab)
{
    setCurrentTab(tab);
}


// The widgets ---------------------------------------------------------------

#define VM_PEER(Class) \
    std::unique_ptr<detail::Peer> Class::makePeer() { return detail::createPeer(*this); }
// Within each class *this has the concrete type, so createPeer is resolved for that kind of
// control; a single definition in Control could not do this. A new kind of control needs its own
// line here.
VM_PEER(Label)
VM_PEER(TextBox)
VM_PEER(ComboBox)
VM_PEER(CheckBox)
VM_PEER(OptionButton)
VM_PEER(CommandButton)
VM_PEER(Frame)
VM_PEER(Panel3D)
VM_PEER(Shape)
VM_PEER(Line)
VM_PEER(PictureBox)
VM_PEER(UpDown)
VM_PEER(TabControl)
#undef VM_PEER

void TabControl::makeWidgets()
{
    // The tab control's own peer must come first, as the pages test for it before they make
    // theirs.
    Control::makeWidgets();
    for (auto& page : pages_)
        page->makeWidgets();
}

void TabPage::makeWidgets()
{
    // Can be called repeatedly: a page that has its peer keeps it.
    if (!peer_ && owner_.peer())
        peer_ = detail::createPeer(*this);
}

#undef VM_SETTER

}  // namespace plat
