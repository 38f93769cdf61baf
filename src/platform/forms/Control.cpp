/*
 * Holds the state of a control and passes changes on to its peer, which makePeer supplies. A
 * control joins its container's children_ when constructed and stacking_, ordered from back to
 * front, only in attachPeer. Setters store the value before calling notify, which does nothing
 * while there is no peer, so properties can be set before the widgets exist. Focus goes through
 * the form, and a font that was not set comes from the container.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"

#include <algorithm>

namespace plat {

Area Area::within(const Area& other) const
{
    // Areas that do not meet give left beyond right (or top beyond bottom): 0 to 50 within 80 to
    // 120 gives left 80, right 50.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Area Area::of(double left, double top, double width, double height)
{
    // A width of 0 at left 100 gives right 101, so the area never collapses to a line.
    return {left, top, left + std::max(width, 1.0), top + std::max(height, 1.0)};
}

Container::~Container() = default;

void Container::addChild(Control* child)
{
    children_.push_back(child);
}

void Container::removeChild(Control* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), child), stacking_.end());
}

void Container::stack(Control* child)
{
    auto at = stacking_.end();
    // A lightweight control goes in front of the earlier lightweight ones but behind the first
    // that is not.
    if (child->lightweight())
        at = std::find_if(stacking_.begin(), stacking_.end(), [](const Control* c) { return !c->lightweight(); });
    stacking_.insert(at, child);
}

void Container::bringToFront(Control* child)
{
    auto it = std::find(stacking_.begin(), stacking_.end(), child);
    if (it != stacking_.end())
        std::rotate(it, it + 1, stacking_.end());
}

Control::Control(Container& container) : container_(&container)
{
    container_->addChild(this);
}

Control::~Control()
{
    // The container must outlive the control, as it is still used last here.
    form().forgetControl(this);
    peer_.reset();
    container_->removeChild(this);
}

void Control::attachPeer()
{
    container_->stack(this);
    form().controlCreated(this);
    // Without a form peer yet, the widgets wait for a later makeWidgets call.
    if (form().peer())
        makeWidgets();
}

void Control::makeWidgets()
{
    if (!peer_)
        peer_ = makePeer();
}

void Control::notify(detail::Prop what)
{
    if (peer_)
        peer_->apply(what);
}

void Control::setLeft(double twips)
{
    if (left_ == twips)
        return;
    left_ = twips;
    notify(detail::Prop::Geometry);
}

void Control::setTop(double twips)
{
    if (top_ == twips)
        return;
    top_ = twips;
    notify(detail::Prop::Geometry);
}

void Control::setWidth(double twips)
{
    if (width_ == twips)
        return;
    width_ = twips;
    notify(detail::Prop::Geometry);
}

void Control::setHeight(double twips)
{
    if (height_ == twips)
        return;
    height_ = twips;
    notify(detail::Prop::Geometry);
}

void Control::move(double left, double top)
{
    // Each changed coordinate notifies by itself, so the peer first sees the new left with the old
    // top.
    setLeft(left);
    setTop(top);
}

void Control::move(double left, double top, double width, double height)
{
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

void Control::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    notify(detail::Prop::Visible);
}

void Control::setEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    notify(detail::Prop::Enabled);
}

Font Control::font() const
{
    return font_ ? *font_ : container_->effectiveFont();
}

void Control::setFont(const Font& font)
{
    font_ = font;
    notify(detail::Prop::Font);
}

void Control::setFontName(const std::string& name)
{
    // Starts from the font in effect; the whole font then becomes the control's own and no longer
    // follows the container's.
    Font f = font();
    f.name = name;
    setFont(f);
}

void Control::setFontSize(double points)
{
    Font f = font();
    f.size = points;
    setFont(f);
}

void Control::setFontBold(bool bold)
{
    Font f = font();
    f.bold = bold;
    setFont(f);
}

void Control::setFocus()
{
    if (!canTakeFocus())
        return;
    form().focusControl(*this);
}

bool Control::hasFocus() const
{
    return form().activeControl() == this && form().isActive();
}

bool Control::takesTabStop() const
{
    if (!canTakeFocus() || !effectivelyVisible() || !effectivelyEnabled())
        return false;
    // A control lying wholly outside the container's shown part is no tab stop.
    return !container_->shownPart(Area::of(left_, top_, width_, height_)).empty();
}

void Control::refresh()
{
    notify(detail::Prop::Refresh);
}

void Control::bringToFront()
{
    container_->bringToFront(this);
    notify(detail::Prop::ZOrder);
}

void Control::userFocusChanged(bool gained)
{
    if (gained) {
        // Set before the event, so that a handler already finds this control active.
        form().setActiveControl(this);
        raise(onGotFocus);
    } else {
        raise(onLostFocus);
    }
}

}  // namespace plat
