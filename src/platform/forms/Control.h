#pragma once
// The base of every control, and the containers that hold controls.
//
// Geometry is in twips (15 twips are one pixel), kept exactly as the program
// sets it, relative to the top-left corner of the control's container (the
// client area of a window, or the top-left corner of a frame, panel, picture
// box or tab control). Visible and Enabled are the control's own flags: a
// control inside a hidden or disabled container keeps its flags, and only the
// effective... queries look at the containers.
//
// A control must go before its container: declare a window's containers
// before the controls (and control arrays) they hold, as members are
// destroyed in the reverse order.
#include "platform/forms/Peer.h"
#include "platform/forms/Types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Control;
class Form;

constexpr double twipsPerPixel = 15.0;

// A rectangle in twips, by its edges.
struct Area {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    // The part of this area inside another.
    Area within(const Area& other) const;
    Area movedBy(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // The area of a control or container: one of no width or height counts
    // as a twip at its top-left corner.
    static Area of(double left, double top, double width, double height);
};

// A window or a control that holds other controls.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container();

    // The window the container belongs to (itself for a window).
    virtual Form& form() = 0;
    virtual const Form& form() const = 0;
    // The peer whose widget the children are placed in.
    virtual detail::Peer* containerPeer() = 0;
    // True when this container and every container around it are visible or enabled.
    virtual bool effectivelyVisible() const = 0;
    virtual bool effectivelyEnabled() const = 0;
    // The font that children without a font of their own show.
    virtual Font effectiveFont() const = 0;
    // The part of an area, given in this container's coordinates, that lies
    // within this container and every container around it, in the
    // coordinates of the window's client area; empty when none of it does.
    virtual Area shownPart(const Area& area) const = 0;

    // The controls placed directly in this container, in the order they were created.
    const std::vector<Control*>& children() const { return children_; }
    // The same controls from the back to the front: a lightweight control
    // (a label, shape or line) goes behind the windowed controls, in front
    // of the lightweight ones before it; a windowed control goes in front of
    // all; bringToFront puts a control in front of all.
    const std::vector<Control*>& stacking() const { return stacking_; }

    // Registration, done by the control's constructor and destructor.
    void addChild(Control* child);
    void removeChild(Control* child);
    void stack(Control* child);
    void bringToFront(Control* child);

private:
    std::vector<Control*> children_;
    std::vector<Control*> stacking_;
};

class Control {
public:
    explicit Control(Container& container);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Container& container() { return *container_; }
    const Container& container() const { return *container_; }
    Form& form() { return container_->form(); }
    const Form& form() const { return container_->form(); }

    // The index within its control array; -1 for a control that is not in one.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    virtual void setLeft(double twips);
    virtual void setTop(double twips);
    virtual void setWidth(double twips);
    virtual void setHeight(double twips);
    void move(double left, double top);
    void move(double left, double top, double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool effectivelyVisible() const { return visible_ && container_->effectivelyVisible(); }
    bool effectivelyEnabled() const { return enabled_ && container_->effectivelyEnabled(); }

    // The control's own font, or the container's when it has none.
    Font font() const;
    bool hasOwnFont() const { return font_.has_value(); }
    void setFont(const Font& font);
    void setFontName(const std::string& name);
    void setFontSize(double points);
    void setFontBold(bool bold);

    // Whether the control can ever take the keyboard focus (text boxes, lists,
    // buttons); labels, lines, shapes and panels cannot.
    virtual bool canTakeFocus() const { return false; }
    // Records the control as the window's active control and, when the window
    // is shown, gives it the focus. A control that cannot take the focus is no
    // error: nothing happens.
    void setFocus();
    bool hasFocus() const;
    // Whether the Tab key stops on the control: it can take the focus, it and
    // its containers are visible and enabled, and some of it lies within its
    // containers and its window's client area. Decided from these properties
    // as they are when asked, whether or not the control has its widget.
    bool takesTabStop() const;
    // Paints the control at once (the program does not yield to the event loop).
    void refresh();
    // Brings the control in front of its siblings.
    void bringToFront();
    // Labels, shapes and lines: drawn on their container, behind the
    // windowed controls (see Container::stacking).
    virtual bool lightweight() const { return false; }

    // The control's widget, made when its window makes its widgets (when it
    // is first shown); a control created in a window that has them gets its
    // widget at once.
    virtual void makeWidgets();

    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    detail::Peer* peer() { return peer_.get(); }

    // Called by the peer when the toolkit moves the focus.
    void userFocusChanged(bool gained);

protected:
    // Each concrete control calls this at the end of its constructor: the
    // control takes its place in its container's stacking and in its
    // window's order of creation, and gets its widget when the window has
    // its widgets.
    void attachPeer();
    // The peer of the concrete kind of control (detail::createPeer).
    virtual std::unique_ptr<detail::Peer> makePeer() = 0;
    void notify(detail::Prop what);
    // Runs a handler if one is set.
    static void raise(const std::function<void()>& handler)
    {
        if (handler)
            handler();
    }

    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;

private:
    Container* container_;
    int index_ = -1;
    bool visible_ = true;
    bool enabled_ = true;
    std::optional<Font> font_;
    std::unique_ptr<detail::Peer> peer_;
};

}  // namespace plat
