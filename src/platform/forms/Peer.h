#pragma once
// The link between a control and the widget that shows it. The forms headers
// know only this small interface; the widgets behind it live in platform/qt.
//
// A control keeps its own properties. After a change it tells its peer which
// property changed, and the peer reads the control and shows the new state.
// When the user changes a widget, the peer calls the control's user... entry
// points inside a Dispatch, which raise the control's events.
#include <functional>
#include <memory>

namespace plat {
class Form;
class Control;
class Label;
class TextBox;
class ComboBox;
class CheckBox;
class OptionButton;
class CommandButton;
class Frame;
class Panel3D;
class Shape;
class Line;
class PictureBox;
class UpDown;
class TabControl;
class TabPage;
class Menu;
class MenuItem;
}  // namespace plat

namespace plat::detail {

enum class Prop {
    Geometry,   // Left, Top, Width, Height (or a line's end points)
    Visible,
    Enabled,
    Caption,    // caption, text of a label, button, frame, panel; a window's title
    Text,       // text of a text box or combo box
    Items,      // the list of a combo box, the tabs of a tab control
    ListIndex,
    Value,      // check box, option button, current tab
    Colours,
    Font,
    Style,      // alignment, borders, default and cancel, maximum length, shortcut, ...
    Picture,
    Focus,      // the control asks for the keyboard focus
    Refresh,    // paint at once
    Pointer,    // the mouse pointer of a window
    ZOrder,     // bring to the front
    Select,     // select the whole text of a box
};

class Peer {
public:
    virtual ~Peer() = default;
    virtual void apply(Prop what) = 0;
};

// One factory per kind, implemented by the Qt layer.
std::unique_ptr<Peer> createPeer(Form&);
std::unique_ptr<Peer> createPeer(Label&);
std::unique_ptr<Peer> createPeer(TextBox&);
std::unique_ptr<Peer> createPeer(ComboBox&);
std::unique_ptr<Peer> createPeer(CheckBox&);
std::unique_ptr<Peer> createPeer(OptionButton&);
std::unique_ptr<Peer> createPeer(CommandButton&);
std::unique_ptr<Peer> createPeer(Frame&);
std::unique_ptr<Peer> createPeer(Panel3D&);
std::unique_ptr<Peer> createPeer(Shape&);
std::unique_ptr<Peer> createPeer(Line&);
std::unique_ptr<Peer> createPeer(PictureBox&);
std::unique_ptr<Peer> createPeer(UpDown&);
std::unique_ptr<Peer> createPeer(TabControl&);
std::unique_ptr<Peer> createPeer(TabPage&);
std::unique_ptr<Peer> createPeer(Menu&);
std::unique_ptr<Peer> createPeer(MenuItem&);

// Marks a call into the program: from the widget toolkit (a user's action, a
// close box, a key), or program code run outside any event (an EventScope of
// Application.h). While one runs, windows that are unloaded are not destroyed
// at once but when the outermost dispatch ends, so that no handler loses the
// object it runs in.
class Dispatch {
public:
    explicit Dispatch(bool fromToolkit = true);
    ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    static bool active();

private:
    bool fromToolkit_;
};

// Deletes the widgets released during a dispatch, once no toolkit call is
// running (implemented by the toolkit layer).
void flushReleasedWidgets();

// Runs a call from the toolkit into the program inside a Dispatch. An
// exception that the program's handlers let through stops at this boundary
// (it must not cross the toolkit) and goes to the unhandled-error handler
// (Application.h). Returns false when the call ended by an exception.
bool runFromToolkit(const std::function<void()>& call);

// Destroys the window now, or at the end of the running dispatch.
void destroyForm(std::unique_ptr<Form> form);

}  // namespace plat::detail
