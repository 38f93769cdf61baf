#pragma once
// The base of every window of the program.
//
// Geometry. Left, Top, Width and Height are the outer values in twips, frame
// included, kept exactly as the program sets them. The client area, where the
// controls stand, is the outer size less fixed frame metrics:
//
//   client width  = Width  - 2 * frameBorder                      (Width  - 90)
//   client height = Height - 2 * frameBorder - captionHeight
//                          - menuBarHeight when the window has a visible menu
//                                                                 (Height - 375, or - 675 with a menu)
//
// with frameBorder 45 twips (3 pixels), captionHeight 285 twips (19 pixels) and
// menuBarHeight 300 twips (20 pixels). On the screen the client area (and the
// menu bar above it) is placed at Left + frameBorder, Top + frameBorder +
// captionHeight; the window manager draws its own frame around it.
//
// Widgets. The window and its controls keep every property themselves; their
// widgets are made when the window is first shown (or when the toolkit layer
// first needs the window, to print its image), each from the state its
// control has by then, in the order the controls were created. A window
// that is never shown costs no widgets.
//
// Lifecycle. A window is created and loaded through a FormSlot (FormSlot.h):
// the slot constructs it, then calls load(), which runs onLoad. unload() runs
// onQueryUnload and onUnload (either may cancel), hides the window and has the
// slot destroy it. The close box asks the same way.
#include "platform/forms/Control.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class CommandButton;
class Menu;

class Form : public Container {
public:
    static constexpr double frameBorder = 45;
    static constexpr double captionHeight = 285;
    static constexpr double menuBarHeight = 300;

    enum class BorderStyle { FixedDialog, Sizable };
    enum class WindowState { Normal, Minimised, Maximised };
    enum class UnloadReason { Code, CloseBox };

    Form();
    ~Form() override;

    // Container
    Form& form() override { return *this; }
    const Form& form() const override { return *this; }
    detail::Peer* containerPeer() override { return peer_.get(); }
    bool effectivelyVisible() const override { return visible_; }
    bool effectivelyEnabled() const override { return enabled_; }
    Font effectiveFont() const override { return font_; }
    Area shownPart(const Area& area) const override { return area.within(Area::of(0, 0, clientWidth(), clientHeight())); }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    double clientWidth() const;
    double clientHeight() const;
    // Sets the outer size from a client size (the windows are designed by their
    // client area). Until the program sets an outer Width or Height, the client
    // area stays this size when menus appear or go: the outer height follows.
    void setClientSize(double width, double height);
    bool hasMenuBar() const;

    // Style, set by the window's constructor. Defaults: fixed dialog border, no
    // minimise or maximise button, a close box, no taskbar entry.
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    bool hasCloseBox() const { return closeBox_; }
    void setCloseBox(bool on);
    bool hasMinButton() const { return minButton_; }
    void setMinButton(bool on);
    bool hasMaxButton() const { return maxButton_; }
    void setMaxButton(bool on);
    bool showInTaskbar() const { return taskbar_; }
    void setShowInTaskbar(bool on);

    Font font() const { return font_; }
    void setFont(const Font& font);
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour colour);

    bool visible() const { return visible_; }
    // Shows the window modeless (loading it first is the slot's business) and
    // brings it to the front.
    void show();
    void hide();
    void setVisible(bool on);
    // Disabling a window disables its controls, menus and shortcut keys.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    WindowState windowState() const { return state_; }
    void setWindowState(WindowState state);

    // Brings the window to the front with the keyboard focus (shown windows).
    void setFocus();
    bool isActive() const;
    // The control that has, or last asked for, the focus; nullptr when none.
    Control* activeControl() const { return activeControl_; }
    // Records a control as the active one and gives it the focus when the
    // window is shown (Control::setFocus calls this).
    void focusControl(Control& control);

    // The mouse pointer over this window.
    MousePointer mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer pointer);

    // Paints the window at once.
    void refresh();

    // The window's default and cancel buttons (nullptr when none).
    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }

    // Load and unload: see the comment at the top.
    void load();
    bool isLoadedForm() const { return loaded_; }
    // True when the load handling unloaded the window again.
    bool unloadedWhileLoading() const { return unloadedWhileLoading_; }
    // Runs the unload handling. Returns false when a handler cancelled it.
    // When the window sits in a slot, the slot then destroys it.
    bool unload(UnloadReason reason = UnloadReason::Code);

    std::function<void()> onLoad;
    // The first question on the way out, with the reason; may cancel.
    std::function<void(bool& cancel, UnloadReason reason)> onQueryUnload;
    // The unload handling proper; may cancel.
    std::function<void(bool& cancel)> onUnload;
    // Sees every key going down in the window before the control with the focus.
    std::function<void(KeyEvent& key)> onKeyDown;
    std::function<void()> onActivate;

    // The menu headers in the order they were created.
    const std::vector<Menu*>& menus() const { return menus_; }

    detail::Peer* peer() { return peer_.get(); }
    // Makes the widgets of the window, its controls and its menus when they
    // do not exist yet.
    void makeWidgets();
    // The controls in the order they were created (the order of the Tab key).
    const std::vector<Control*>& controlsInCreationOrder() const { return created_; }

    // For the peer and for the slot.
    void registerMenu(Menu* menu);
    void unregisterMenu(Menu* menu);
    // A menu header appeared, went or changed its visibility.
    void menuBarChanged();
    void setDefaultButton(CommandButton* button);
    void setCancelButton(CommandButton* button);
    void forgetControl(Control* control);
    // A control of the window was created (Control::attachPeer).
    void controlCreated(Control* control) { created_.push_back(control); }
    void setActiveControl(Control* control) { activeControl_ = control; }
    // A key went down in the window (from the user): key preview, then the
    // menu shortcuts, then Enter for the default and Esc for the cancel
    // button. Returns true when the key was used up here.
    bool userKeyDown(KeyEvent& key);
    // The close box was pressed.
    void userClose();
    void userActivated();
    void userDeactivated();
    // The user moved the window (its frame's new top-left corner, twips).
    void userMoved(double left, double top);
    // The user resized a sizable window (its new outer size, twips).
    void userResized(double width, double height);
    // The user minimised, maximised or restored the window.
    void userStateChanged(WindowState state);
    // Set by the slot: destroys the window after an unload.
    std::function<void()> releaseFromSlot;

private:
    void notify(detail::Prop what);

    std::string caption_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 4800;
    double height_ = 3600;
    // The client height given by setClientSize while it rules the outer size.
    std::optional<double> designClientHeight_;
    BorderStyle borderStyle_ = BorderStyle::FixedDialog;
    bool closeBox_ = true;
    bool minButton_ = false;
    bool maxButton_ = false;
    bool taskbar_ = false;
    Font font_;
    Colour backColour_ = Colour::buttonFace();
    bool visible_ = false;
    bool enabled_ = true;
    bool active_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool unloadedWhileLoading_ = false;
    WindowState state_ = WindowState::Normal;
    MousePointer pointer_ = MousePointer::Default;
    Control* activeControl_ = nullptr;
    CommandButton* defaultButton_ = nullptr;
    CommandButton* cancelButton_ = nullptr;
    std::vector<Menu*> menus_;
    // The controls in the order they were created.
    std::vector<Control*> created_;
    std::unique_ptr<detail::Peer> peer_;
};

}  // namespace plat
