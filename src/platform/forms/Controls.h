#pragma once
// Every kind of control the program's windows use. Each keeps its properties
// as the program sets them and raises its events synchronously, whoever makes
// the change (the user or code), and only when the value really changes;
// option buttons raise their click also when they are selected already.
#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

#include <functional>
#include <string>
#include <vector>

namespace plat {

enum class BorderStyle { None, Single };
enum class BackStyle { Transparent, Opaque };

// The fore and back colour of the kinds of control that have both.
template <class Base>
class Coloured : public Base {
public:
    Colour foreColour() const { return foreColour_; }
    void setForeColour(Colour colour) { change(foreColour_, colour); }
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour colour) { change(backColour_, colour); }

protected:
    Coloured(Container& container, Colour back) : Base(container), backColour_(back) {}

private:
    void change(Colour& field, Colour colour)
    {
        if (field == colour)
            return;
        field = colour;
        this->notify(detail::Prop::Colours);
    }
    Colour foreColour_ = Colour::windowText();
    Colour backColour_;
};

// A text shown by the program. Its text wraps within its width.
class Label : public Coloured<Control> {
public:
    explicit Label(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;
    bool lightweight() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    std::function<void()> onClick;
    void userClicked();

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    BackStyle backStyle_ = BackStyle::Opaque;
    BorderStyle borderStyle_ = BorderStyle::None;
};

// Where a label's caption stands as its widget draws it, in twips from the
// label's top-left corner: wrapped at blanks within the label's width, from
// its top, aligned as the label says, in the font the label shows; the blanks
// before a caption of one line are left out. A text wider or taller than the
// label reaches beyond its edges, where the label cuts it. Empty for a blank
// caption. Measured by the toolkit, whether or not the label has its widget.
Area captionArea(const Label& label);

// A one-line input box.
class TextBox : public Coloured<Control> {
public:
    explicit TextBox(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    const std::string& text() const { return text_; }
    // Raises onChange when the text differs from the one before.
    void setText(const std::string& text);
    // The most characters the user can type; 0 for no limit. Texts set by code
    // are kept whole.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    // Selects the whole text (for the user to type over it).
    void selectAll();

    bool canTakeFocus() const override { return true; }

    std::function<void()> onChange;
    std::function<void()> onClick;
    // The character the user types (its Unicode code point); a handler that
    // sets it to 0 discards the key.
    std::function<void(int& character)> onKeyPress;

    void userEdited(const std::string& text);
    void userClicked();

private:
    std::string text_;
    int maxLength_ = 0;
    Alignment alignment_ = Alignment::Left;
    BorderStyle borderStyle_ = BorderStyle::Single;
};

// A drop-down list. In the List style only its items can be chosen; in the
// Editable style a text can also be typed: the value is the text, and
// listIndex() is -1 for a text that is not one of the items.
class ComboBox : public Coloured<Control> {
public:
    enum class Style { Editable, List };

    explicit ComboBox(Container& container, Style style = Style::List);
    std::unique_ptr<detail::Peer> makePeer() override;

    Style style() const { return style_; }
    void setStyle(Style style);

    const std::vector<std::string>& items() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    // The item at a position; std::out_of_range outside 0 .. listCount() - 1.
    const std::string& list(int position) const;
    void addItem(const std::string& item);
    void addItem(const std::string& item, int position);
    void removeItem(int position);
    // Empties the list and the selection (and the text); raises no event.
    void clear();

    // The selected position, -1 for none. Setting it selects the item and
    // takes its text; it raises onClick when the position changes.
    // std::out_of_range for a position below -1 or beyond the list.
    int listIndex() const { return listIndex_; }
    void setListIndex(int position);

    // The text: the selected item's in the List style, the box's text in the
    // Editable style.
    const std::string& text() const { return text_; }
    // Editable: sets the text (listIndex() follows: the position of an equal
    // item, else -1) and raises onChange when the text changes. List: selects
    // the first item equal to the text (raising onClick when the position
    // changes) and does nothing when no item is equal.
    void setText(const std::string& text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters);

    bool canTakeFocus() const override { return true; }

    // The text changed by typing or by code (Editable style).
    std::function<void()> onChange;
    // An item was picked by the user or selected by code.
    std::function<void()> onClick;
    std::function<void(int& character)> onKeyPress;

    void userEdited(const std::string& text);
    void userPicked(int position);

private:
    Style style_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
    std::string text_;
    int maxLength_ = 0;
};

// A check box of value 0 (unchecked), 1 (checked) or 2 (greyed).
class CheckBox : public Coloured<Control> {
public:
    explicit CheckBox(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    int value() const { return value_; }
    // Raises onClick when the value changes. std::invalid_argument outside 0..2.
    void setValue(int value);

    bool canTakeFocus() const override { return true; }

    std::function<void()> onClick;
    // A click of the user: 1 becomes 0, 0 and 2 become 1.
    void userClicked();

private:
    std::string caption_;
    int value_ = 0;
};

// An option button. The option buttons directly in one container form a group
// in which at most one is selected.
class OptionButton : public Coloured<Control> {
public:
    explicit OptionButton(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool value() const { return value_; }
    // true selects this option, clears the others of its group and raises
    // onClick, also when it was selected already. false clears it quietly.
    void setValue(bool selected);

    bool canTakeFocus() const override { return true; }

    std::function<void()> onClick;
    void userClicked();

private:
    std::string caption_;
    bool value_ = false;
};

// A push button with a caption (an & marks the mnemonic) or a picture. The
// window's default button is pressed by Enter, its cancel button by Esc.
class CommandButton : public Control {
public:
    explicit CommandButton(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    // At most one default and one cancel button per window: setting one clears
    // the flag of the window's other buttons.
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool isCancel() const { return cancel_; }
    void setCancel(bool on);

    bool canTakeFocus() const override { return true; }

    std::function<void()> onClick;
    // Presses the button from code: raises onClick.
    void press();
    void userClicked();

private:
    std::string caption_;
    Picture picture_;
    bool default_ = false;
    bool cancel_ = false;
};

// The base of the controls that hold other controls.
class ContainerControl : public Control, public Container {
public:
    explicit ContainerControl(Container& container);

    Form& form() override { return Control::form(); }
    const Form& form() const override { return Control::form(); }
    detail::Peer* containerPeer() override { return peer(); }
    bool effectivelyVisible() const override { return Control::effectivelyVisible(); }
    bool effectivelyEnabled() const override { return Control::effectivelyEnabled(); }
    Font effectiveFont() const override { return font(); }
    Area shownPart(const Area& area) const override;
};

// A frame with its caption in the border.
class Frame : public Coloured<ContainerControl> {
public:
    explicit Frame(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

private:
    std::string caption_;
};

// A 3-D panel: a raised or inset grey area with an optional caption.
class Panel3D : public Coloured<ContainerControl> {
public:
    enum class Bevel { None, Raised, Inset };

    explicit Panel3D(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Bevel bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return bevelInner_; }
    void setBevelInner(Bevel bevel);

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Centre;
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
};

// A rectangle (the bars of the results chart).
class Shape : public Control {
public:
    enum class FillStyle { Transparent, Solid };

    explicit Shape(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;
    bool lightweight() const override { return true; }

    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour colour);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style);
    Colour borderColour() const { return borderColour_; }
    void setBorderColour(Colour colour);
    // 0 draws no border.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

private:
    Colour fillColour_ = Colour::black();
    FillStyle fillStyle_ = FillStyle::Transparent;
    Colour borderColour_ = Colour::windowText();
    int borderWidth_ = 1;
};

// A straight line from (x1, y1) to (x2, y2), twips in its container. Its
// Left, Top, Width and Height are the bounding box of the two end points.
class Line : public Control {
public:
    explicit Line(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;
    bool lightweight() const override { return true; }

    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setX1(double twips);
    void setY1(double twips);
    void setX2(double twips);
    void setY2(double twips);
    void setPoints(double x1, double y1, double x2, double y2);
    Colour borderColour() const { return borderColour_; }
    void setBorderColour(Colour colour);
    // In pixels.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);

    // Moving a line by its box moves both end points.
    void setLeft(double twips) override;
    void setTop(double twips) override;
    void setWidth(double twips) override;
    void setHeight(double twips) override;

private:
    void updateBox();
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
    Colour borderColour_ = Colour::windowText();
    int borderWidth_ = 1;
};

// A box that shows a picture drawn in code, unscaled from its top-left
// corner, and holds other controls.
class PictureBox : public ContainerControl {
public:
    explicit PictureBox(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour colour);
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);

    std::function<void()> onClick;
    void userClicked();

private:
    Picture picture_;
    Colour backColour_ = Colour::buttonFace();
    BorderStyle borderStyle_ = BorderStyle::Single;
};

// Two small arrow buttons, up above down, that step a neighbouring value.
class UpDown : public Control {
public:
    explicit UpDown(Container& container);
    std::unique_ptr<detail::Peer> makePeer() override;

    std::function<void()> onUpClick;
    std::function<void()> onDownClick;
    void userUp();
    void userDown();
};

class TabControl;

// The controls shown on one tab of a tab control. Their places are relative to
// the tab control's top-left corner, as for any container.
class TabPage : public Container {
public:
    TabPage(TabControl& owner, int tab);
    ~TabPage() override;

    TabControl& owner() { return owner_; }
    int tab() const { return tab_; }

    Form& form() override;
    const Form& form() const override;
    detail::Peer* containerPeer() override { return peer_.get(); }
    // The page's widget, once its tab control has one.
    void makeWidgets();
    bool effectivelyVisible() const override;
    bool effectivelyEnabled() const override;
    Font effectiveFont() const override;
    Area shownPart(const Area& area) const override;

private:
    TabControl& owner_;
    int tab_;
    std::unique_ptr<detail::Peer> peer_;
};

// A row of tabs with a page of controls under each; one page is shown.
class TabControl : public Control {
public:
    explicit TabControl(Container& container, int tabs = 1);
    std::unique_ptr<detail::Peer> makePeer() override;
    void makeWidgets() override;
    ~TabControl() override;

    int tabs() const { return static_cast<int>(pages_.size()); }
    // Adds or removes tabs at the end.
    void setTabs(int count);
    const std::string& tabCaption(int tab) const;
    void setTabCaption(int tab, const std::string& caption);
    // The tab shown, 0 for the first. Raises onClick with the tab shown
    // before when it changes. std::out_of_range for a tab that does not exist.
    int currentTab() const { return currentTab_; }
    void setCurrentTab(int tab);
    // The height of the row of tabs, twips.
    double tabHeight() const { return tabHeight_; }
    void setTabHeight(double twips);
    TabPage& page(int tab);

    bool canTakeFocus() const override { return true; }

    std::function<void(int previousTab)> onClick;
    void userSelectedTab(int tab);

private:
    std::vector<std::unique_ptr<TabPage>> pages_;
    std::vector<std::string> captions_;
    int currentTab_ = 0;
    double tabHeight_ = 375;
};

}  // namespace plat
