// The widgets of the controls.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtCommon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::qt {

using detail::Prop;

namespace {

// Gives just the horizontal flag; callers add the vertical one, such as Qt::AlignTop for labels. A
// value outside the enumeration falls through to left.
Qt::Alignment horizontal(Alignment a)
{
    switch (a) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Centre: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// Fore and back colour of a widget; fill paints the background.
void setColours(QWidget* w, Colour fore, Colour back, bool fill)
{
    // Starts from the widget's present palette, so roles not named below keep their colours.
    QPalette pal = w->palette();
    const QColor f = toQColor(fore);
    const QColor b = toQColor(back);
    // The text colour goes to the active and inactive groups alone. The disabled group is left as
    // it was, so a disabled widget still shows its text in the disabled colour. The background
    // roles below are set for the whole palette.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Active, role, f), pal.setColor(QPalette::Inactive, role, f);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, b);
    w->setPalette(pal);
    w->setAutoFillBackground(fill);
}

// Counts Unicode code points, not the UTF-16 units that QString::size() gives: a character outside
// the basic plane takes two units but counts as one here.
int codePoints(const QString& s)
{
    return static_cast<int>(s.toUcs4().size());
}

// Keeps typing within a box's maximum length; a longer text set by code may
// still be shortened.
class LengthValidator : public QValidator {
public:
    LengthValidator(QObject* parent, std::function<int()> maxLength, std::function<QString()> current)
        : QValidator(parent), maxLength_(std::move(maxLength)), current_(std::move(current))
    {
    }
    // A maximum of 0 or less means no limit. The line edit asks before it reports the edit, so
    // current_ still gives the text from before it. With a maximum of 5 and a text of 8 set by
    // code, deleting one character gives 7, which is above 5 but not above 8, and passes; typing a
    // ninth character is refused.
    State validate(QString& input, int&) const override
    {
        const int max = maxLength_();
        if (max > 0 && codePoints(input) > max && codePoints(input) > codePoints(current_()))
            return Invalid;
        return Acceptable;
    }

private:
    // Both are functions and not copied values, so a later change of the control's limit or text
    // counts at the next keystroke without being passed on to the validator.
    std::function<int()> maxLength_;
    std::function<QString()> current_;
};

// Gives a typed character to a box's onKeyPress: the handler may keep it,
// discard it (0) or put another character in its place. True when the key
// must not reach the box as it was typed.
bool filterKeyPress(const std::function<void(int&)>& onKeyPress, QLineEdit* edit, const QString& text)
{
    const auto ucs = text.toUcs4();
    if (!onKeyPress || ucs.isEmpty() || !edit)
        return false;
    // Just the first code point of the typed text is offered to the handler.
    int character = static_cast<int>(ucs.front());
    const int typed = character;
    onKeyPress(character);
    // The handler answers through the reference. If it turns 97 ('a') into 65 ('A'), the two
    // values differ, "A" is inserted below and the result is true, so the typed "a" must be held
    // back. With an unchanged value the key takes its normal way.
    if (character == typed)
        return false;
    if (character != 0) {
        const char32_t replacement = static_cast<char32_t>(character);
        // insert() puts the character at the cursor and replaces selected text, as typing would.
        edit->insert(QString::fromUcs4(&replacement, 1));
    }
    return true;
}

// Runs a change that came from the user.
template <class F>
void fromUser(F&& f)
{
    detail::runFromToolkit(f);
}

}  // namespace

// Label -------------------------------------------------------------------------

class LabelPeer : public WidgetPeer {
public:
    explicit LabelPeer(Label& label) : WidgetPeer(label, new QLabel(parentFor(label))), label_(label)
    {
        auto* w = static_cast<QLabel*>(widget());
        // The default format guesses whether a text is markup, so a caption such as "<b>" would
        // vanish into formatting. Plain text shows it as written.
        w->setTextFormat(Qt::PlainText);
        w->setWordWrap(true);
        w->setMargin(0);
        // Left unset, QLabel derives an indent from the font as soon as it has a frame. Zero keeps
        // the text right at the border, which captionArea counts on.
        w->setIndent(0);
        watch(w);
        // Stands here and not in the base constructor: while the base is being built, virtual
        // calls do not reach this class's applyOwn, and label_ is not bound yet. The other peers
        // follow the same order.
        applyAll();
    }
    bool handleEvent(QObject*, QEvent* event) override
    {
        // QLabel has no clicked signal, so the release of the left button stands for the click.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            label_.userClicked();
        return false;
    }

protected:
    void applyOwn(Prop what) override
    {
        auto* w = static_cast<QLabel*>(widget());
        switch (what) {
        // The shown text is worked out from the caption and the font together, so a new font means
        // setting the text again.
        case Prop::Caption:
        case Prop::Font:
            w->setText(displayText(label_.caption(), label_.font()));
            break;
        case Prop::Style:
            w->setAlignment(horizontal(label_.alignment()) | Qt::AlignTop);
            w->setFrameStyle(label_.borderStyle() == BorderStyle::Single ? (QFrame::Box | QFrame::Plain)
                                                                         : QFrame::NoFrame);
            // One pixel, the same border width that captionArea takes off on either side.
            w->setLineWidth(1);
            break;
        case Prop::Colours:
            setColours(w, label_.foreColour(), label_.backColour(), label_.backStyle() == BackStyle::Opaque);
            break;
        default:
            break;
        }
    }

private:
    Label& label_;
};

}  // namespace plat::qt

namespace plat {

// Measures where the caption is drawn, in twips from the label's top left corner. It must use the
// same text, border, alignment and wrapping as LabelPeer, or the area drifts away from what is on
// screen. An empty caption or one of blanks alone gives a default Area.
Area captionArea(const Label& label)
{
    const std::string& caption = label.caption();
    // Everything before this index is a blank of one byte, so the byte index is also the number of
    // leading blanks.
    const std::size_t first = caption.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const Font font = label.font();
    const QFontMetrics metrics(qt::toQFont(font));
    const QString text = qt::displayText(caption, font);
    // The label's widget draws its text in its rectangle less its border.
    const int border = label.borderStyle() == BorderStyle::Single ? 1 : 0;
    // The width is the label's less its border: a bordered label of 100 pixels gives 98, starting
    // at x = 1. A label narrower than its border gives 0, not a negative width. The height is far
    // larger than a caption needs, so wrapped lines have room.
    const QRect box(border, border, std::max(0, qt::px(label.width()) - 2 * border), 1 << 20);
    QRect drawn = metrics.boundingRect(box, qt::horizontal(label.alignment()) | Qt::AlignTop | Qt::TextWordWrap, text);
    // On a single line the leading blanks show nothing, so their width is taken off the left side:
    // with "  Total" the area starts two blanks further right. A caption of two or more lines
    // keeps its left edge, since a later line may begin there.
    if (drawn.height() < 2 * metrics.lineSpacing() && label.alignment() != Alignment::Right)
        drawn.setLeft(drawn.left() + metrics.horizontalAdvance(text.left(static_cast<int>(first))));
    // QRect::right() and bottom() name the last pixel inside the rectangle. Adding 1 gives the
    // edge just past it: 10 pixels from 0 have right() = 9, and the area ends at 10 pixels,
    // converted to twips.
    return {drawn.left() * twipsPerPixel, drawn.top() * twipsPerPixel, (drawn.right() + 1) * twipsPerPixel,
            (drawn.bottom() + 1) * twipsPerPixel};
}

}  // namespace plat

namespace plat::qt {

// TextBox -----------------------------------------------------------------------

class TextBoxPeer : public WidgetPeer {
public:
    // Made with its text, which a box then lays out once.
    explicit TextBoxPeer(TextBox& box) : WidgetPeer(box, new QLineEdit(toQ(box.text()), parentFor(box))), box_(box)
    {
        auto* w = edit();
        // The line edit is the validator's parent and deletes it along with itself.
        w->setValidator(new LengthValidator(
            w, [this] { return box_.maxLength(); }, [this] { return toQ(box_.text()); }));
        // textEdited, unlike textChanged, is not sent for setText, so a text that applyOwn writes
        // into the widget does not come back as an edit by the user.
        QObject::connect(w, &QLineEdit::textEdited, context(),
                         [this](const QString& text) { fromUser([&] { box_.userEdited(fromQ(text)); }); });
        watch(w);
        applyAll();
    }
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    bool handleEvent(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            box_.userClicked();
        return WidgetPeer::handleEvent(watched, event);
    }
    bool keyPress(QObject*, const QString& text) override
    {
        return filterKeyPress(box_.onKeyPress, edit(), text);
    }

protected:
    void applyOwn(Prop what) override
    {
        auto* w = edit();
        switch (what) {
        case Prop::Text:
            // setText moves the cursor to the end and drops the selection. When the change came
            // from typing, the widget already holds the text, and leaving it alone keeps the
            // cursor where the user is working.
            if (w->text() != toQ(box_.text())) {
                QSignalBlocker block(w);
                w->setText(toQ(box_.text()));
            }
            break;
        case Prop::Style:
            w->setAlignment(horizontal(box_.alignment()) | Qt::AlignVCenter);
            w->setFrame(box_.borderStyle() == BorderStyle::Single);
            break;
        case Prop::Colours:
            setColours(w, box_.foreColour(), box_.backColour(), true);
            break;
        case Prop::Select:
            w->selectAll();
            break;
        default:
            break;
        }
    }

private:
    TextBox& box_;
};

// ComboBox ----------------------------------------------------------------------

namespace {

// A combo box that turns editable as the toolkit's setEditable does, less the
// two things that make it slow and that the control does not use at once:
// the drop-down list is made when it first drops down (with the scroll bar
// policy setEditable gives it), and no completer is made for the box, which
// shows none.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The order matters. The placeholder must be on the line edit before setLineEdit, which would
    // otherwise build a completer for it, and is taken off again afterwards so that the box
    // completes nothing.
    void makeEditable()
    {
        auto* edit = new QLineEdit(this);
        edit->setPalette(palette());
        // setLineEdit makes a completer for a box that has none.
        edit->setCompleter(placeholderCompleter());
        setLineEdit(edit);
        setCompleter(nullptr);
        // Remembers the scroll bar policy for showPopup; setting it here would call view() and so
        // build the list now.
        listPolicyPending_ = true;
    }

    void showPopup() override
    {
        // Runs at the first drop-down after makeEditable. A box that has been made non-editable in
        // the meantime needs no policy, and the flag is cleared below either way.
        if (listPolicyPending_ && isEditable()) {
            QStyleOptionComboBox option;
            initStyleOption(&option);
            // The policy is set for styles that show the list as a popup menu, as the style hint
            // tells.
            if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
                view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        listPolicyPending_ = false;
        QComboBox::showPopup();
    }

private:
    static QCompleter* placeholderCompleter()
    {
        // One completer serves the boxes in turn. The application object owns it, and the QPointer
        // turns null when it is deleted, so a later call makes a new one instead of using a dead
        // pointer.
        static QPointer<QCompleter> completer;
        if (!completer)
            completer = new QCompleter(QCoreApplication::instance());
        return completer;
    }

    bool listPolicyPending_ = false;
};

}  // namespace

class ComboBoxPeer : public WidgetPeer {
public:
    explicit ComboBoxPeer(ComboBox& box) : WidgetPeer(box, new ComboWidget(parentFor(box))), box_(box)
    {
        auto* w = combo();
        // By default, Enter in an editable combo box adds the typed text to the list. The list
        // belongs to the control, so the widget must not add to it.
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setMaxVisibleItems(12);
        // activated is sent when the user picks an item, even the one already current, and not
        // when code sets the index. The index changes made in applySelection therefore do not come
        // back as picks.
        QObject::connect(w, &QComboBox::activated, context(),
                         [this](int index) { fromUser([&] { box_.userPicked(index); }); });
        watch(w);
        applyAll();
    }
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    bool keyPress(QObject*, const QString& text) override
    {
        // Without an editable style there is no line edit to put a replacement character in, so
        // the key goes on as typed.
        if (box_.style() != ComboBox::Style::Editable)
            return false;
        return filterKeyPress(box_.onKeyPress, combo()->lineEdit(), text);
    }

protected:
    void applyOwn(Prop what) override
    {
        auto* w = combo();
        switch (what) {
        case Prop::Style:
            applyStyle();
            break;
        case Prop::Items: {
            // Lists are mostly filled an item at a time: the items the widget
            // shows already stay, the rest is replaced.
            QSignalBlocker block(w);
            const std::vector<std::string>& items = box_.items();
            // Counts the leading items that widget and control share. If the widget shows A, B, C
            // and the control has A, B, D, kept becomes 2, C is removed and D is added. When one
            // item is appended, nothing is removed and one item is added.
            int kept = 0;
            while (kept < w->count() && kept < static_cast<int>(items.size()) &&
                   w->itemText(kept) == toQ(items[static_cast<size_t>(kept)]))
                ++kept;
            // Removing from the end leaves the indexes of the kept items as they are.
            while (w->count() > kept)
                w->removeItem(w->count() - 1);
            for (size_t i = static_cast<size_t>(kept); i < items.size(); ++i)
                w->addItem(toQ(items[i]));
            // Adding and removing items can move the widget's current index, for instance to 0
            // when the first item enters an empty list. The control's own index and text are put
            // back here.
            applySelection();
            break;
        }
        case Prop::ListIndex:
        case Prop::Text:
            applySelection();
            break;
        case Prop::Colours:
            setColours(w, box_.foreColour(), box_.backColour(), false);
            break;
        default:
            break;
        }
    }

private:
    void applyStyle()
    {
        auto* w = combo();
        const bool editable = box_.style() == ComboBox::Style::Editable;
        // Done on a real change alone, because makeEditable builds a new line edit each time it
        // runs.
        if (w->isEditable() != editable) {
            QSignalBlocker block(w);
            if (editable)
                static_cast<ComboWidget*>(w)->makeEditable();
            else
                w->setEditable(false);
        }
        // Style can be applied again while the same line edit is in place. The comparison then
        // keeps the validator, the watch and the textEdited connection from being added a second
        // time.
        if (QLineEdit* edit = w->lineEdit(); edit && edit != connectedEdit_) {
            connectedEdit_ = edit;
            w->setCompleter(nullptr);
            edit->setValidator(new LengthValidator(
                edit, [this] { return box_.maxLength(); }, [this] { return toQ(box_.text()); }));
            watch(edit);
            QObject::connect(edit, &QLineEdit::textEdited, context(), [this](const QString& text) {
                fromUser([&] { box_.userEdited(fromQ(text)); });
            });
        }
        // A line edit that has just been made does not show the control's text yet.
        applySelection();
    }
    // Index first, then text: setCurrentIndex on an editable box writes the item's text into the
    // line edit. With index -1 and the text "abc" it would leave the line empty, and the second
    // step puts "abc" back.
    void applySelection()
    {
        auto* w = combo();
        QSignalBlocker block(w);
        if (w->currentIndex() != box_.listIndex())
            w->setCurrentIndex(box_.listIndex());
        // As in TextBoxPeer, an equal text is not written again, so the cursor stays put while the
        // user types.
        if (w->isEditable() && w->currentText() != toQ(box_.text())) {
            // The line edit is an object of its own, and blocking the combo box does not silence
            // it.
            QSignalBlocker blockEdit(w->lineEdit());
            w->setEditText(toQ(box_.text()));
        }
    }

    ComboBox& box_;
    QLineEdit* connectedEdit_ = nullptr;
};

// CheckBox and OptionButton -------------------------------------------------------

namespace {

void prepare(QCheckBox* w)
{
    w->setTristate(true);  // for the greyed value 2; a click never leaves it grey
}

void prepare(QRadioButton* w)
{
    w->setAutoExclusive(false);  // the group is the control's business
}

// 1 is checked and 2 greyed; other values show as unchecked.
void showValue(QCheckBox* w, const CheckBox& box)
{
    w->setCheckState(box.value() == 1 ? Qt::Checked : box.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void showValue(QRadioButton* w, const OptionButton& option)
{
    w->setChecked(option.value());
}

}  // namespace

// A check box or option button: after the user's click the widget shows the
// control's value, whatever the toolkit made of the click.
template <class C, class W>
class ToggleButtonPeer : public WidgetPeer {
public:
    explicit ToggleButtonPeer(C& control) : WidgetPeer(control, new W(parentFor(control))), control_(control)
    {
        auto* w = button();
        prepare(w);
        // The toolkit has already changed the widget when clicked arrives. A tristate check box
        // goes from unchecked to grey at the first click; if the control then holds 1, showing its
        // value turns the box to checked. A click the control does not act on is undone in the
        // same way.
        QObject::connect(w, &W::clicked, context(), [this] {
            fromUser([&] { control_.userClicked(); });
            if (widget_)
                applyOwn(Prop::Value);
        });
        watch(w);
        applyAll();
    }

protected:
    W* button() const { return static_cast<W*>(widget()); }
    void applyOwn(Prop what) override
    {
        switch (what) {
        case Prop::Caption:
            button()->setText(toQ(control_.caption()));
            break;
        case Prop::Value: {
            QSignalBlocker block(button());
            showValue(button(), control_);
            break;
        }
        case Prop::Colours:
            setColours(button(), control_.foreColour(), control_.backColour(), true);
            break;
        default:
            break;
        }
    }

private:
    C& control_;
};

using CheckBoxPeer = ToggleButtonPeer<CheckBox, QCheckBox>;
using OptionButtonPeer = ToggleButtonPeer<OptionButton, QRadioButton>;

// CommandButton -------------------------------------------------------------------

QPixmap toPixmap(const Picture& picture)
{
    // A picture of size 0 still gets a pixmap of one pixel, since a painter cannot work on a null
    // pixmap.
    QPixmap pixmap(std::max(1, picture.width()), std::max(1, picture.height()));
    // A new pixmap's contents are undefined. Clearing it keeps the parts that the picture does not
    // cover see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintPicture(painter, picture);
    return pixmap;
}

class CommandButtonPeer : public WidgetPeer {
public:
    explicit CommandButtonPeer(CommandButton& button) : WidgetPeer(button, new QPushButton(parentFor(button))), button_(button)
    {
        auto* w = static_cast<QPushButton*>(widget());
        // In a dialog, push buttons are auto-default, and one with the focus would become the
        // default button. Turning this off leaves the choice to the control's isDefault.
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, context(), [this] { fromUser([&] { button_.userClicked(); }); });
        watch(w);
        applyAll();
    }

protected:
    void applyOwn(Prop what) override
    {
        auto* w = static_cast<QPushButton*>(widget());
        switch (what) {
        case Prop::Caption:
            w->setText(toQ(button_.caption()));
            break;
        case Prop::Style:
            w->setDefault(button_.isDefault());
            break;
        case Prop::Picture:
            if (button_.picture().isEmpty()) {
                w->setIcon(QIcon());
            } else {
                w->setIcon(QIcon(toPixmap(button_.picture())));
                // An icon is otherwise drawn at the style's icon size, which would shrink a larger
                // picture.
                w->setIconSize(QSize(button_.picture().width(), button_.picture().height()));
            }
            break;
        default:
            break;
        }
    }

private:
    CommandButton& button_;
};

// Frame and Panel3D -----------------------------------------------------------------

namespace {

// The outline a one-pixel pen draws around a rectangle (one pixel wider and
// taller than the rectangle), as fills, which cost less.
void outline(QPainter& p, const QRect& r, const QColor& colour)
{
    // The four fills below assume a width and height of at least 1; flat or empty rectangles are
    // left to the pen.
    if (r.width() < 1 || r.height() < 1) {
        p.setPen(colour);
        p.drawRect(r);
        return;
    }
    // A rectangle of 10 by 5 at the origin gives an outline of 11 by 6 pixels, with fills at rows
    // 0 and 5 and columns 0 and 10.
    const int w = r.width() + 1;
    const int h = r.height() + 1;
    p.fillRect(QRect(r.x(), r.y(), w, 1), colour);
    p.fillRect(QRect(r.x(), r.y() + h - 1, w, 1), colour);
    p.fillRect(QRect(r.x(), r.y(), 1, h), colour);
    p.fillRect(QRect(r.x() + w - 1, r.y(), 1, h), colour);
}

// A frame: an etched line round the area with the caption in its top edge.
class FrameWidget : public QWidget {
public:
    FrameWidget(Frame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(frame_.backColour()));
        const QFontMetrics metrics(font());
        // Half the text height puts the top line through the middle of the caption.
        const int top = metrics.height() / 2;
        // The 2 pixels leave room for what outline adds and for the second, shifted line. In a
        // widget 100 pixels wide the grey outline covers columns 0 to 98 and the white one 1 to
        // 99, the last column.
        const QRect box = rect().adjusted(0, top, -2, -2);
        outline(p, box, QColor(160, 160, 160));
        outline(p, box.translated(1, 1), QColor(255, 255, 255));
        if (!frame_.caption().empty()) {
            const QString text = displayText(frame_.caption(), frame_.font());
            const QRect textRect(8, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
            // Wipes out the etched lines behind the caption. The area is 4 pixels wider than the
            // text, which is drawn 2 pixels in, so a gap of 2 stays on either side.
            p.fillRect(textRect, toQColor(frame_.backColour()));
            p.setPen(isEnabled() ? toQColor(frame_.foreColour()) : QColor(128, 128, 128));
            p.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }

private:
    Frame& frame_;
};

}  // namespace

class FramePeer : public WidgetPeer {
public:
    explicit FramePeer(Frame& frame) : WidgetPeer(frame, new FrameWidget(frame, parentFor(frame))) { applyAll(); }

protected:
    // The widget keeps no copy of the properties: paintEvent reads them from the control. Whatever
    // changed, asking for a repaint is enough, and several requests in a row are merged into one
    // paint. The control must therefore live as long as its widget can be painted. Panels and
    // shapes work alike.
    void applyOwn(Prop) override { widget()->update(); }
};

namespace {

// Raised has light along the top and left and dark along the bottom and right; the other visible
// bevel swaps them. r is drawn on its own edge pixels, not outside them as in outline.
void drawBevel(QPainter& p, QRect r, Panel3D::Bevel bevel)
{
    if (bevel == Panel3D::Bevel::None)
        return;
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor topLeft = bevel == Panel3D::Bevel::Raised ? light : dark;
    const QColor bottomRight = bevel == Panel3D::Bevel::Raised ? dark : light;
    if (r.width() < 1 || r.height() < 1) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        return;
    }
    // The same pixels as lines of a one-pixel pen, as fills, which cost less.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // Drawn after the top and left, so the bottom left and top right corner pixels take this
    // colour, as they do in the pen version above.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

class PanelWidget : public QWidget {
public:
    PanelWidget(Panel3D& panel, QWidget* parent) : QWidget(parent), panel_(panel) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(panel_.backColour()));
        QRect r = rect().adjusted(0, 0, -1, -1);
        drawBevel(p, r, panel_.bevelOuter());
        // The inner bevel moves in by one pixel when there is an outer one; without it, the inner
        // bevel takes the outer's place.
        if (panel_.bevelOuter() != Panel3D::Bevel::None)
            r.adjust(1, 1, -1, -1);
        drawBevel(p, r, panel_.bevelInner());
        if (!panel_.caption().empty()) {
            p.setPen(isEnabled() ? toQColor(panel_.foreColour()) : QColor(128, 128, 128));
            p.setFont(font());
            p.drawText(rect().adjusted(2, 0, -2, 0), horizontal(panel_.alignment()) | Qt::AlignVCenter,
                       displayText(panel_.caption(), panel_.font()));
        }
    }

private:
    Panel3D& panel_;
};

}  // namespace

class Panel3DPeer : public WidgetPeer {
public:
    explicit Panel3DPeer(Panel3D& panel) : WidgetPeer(panel, new PanelWidget(panel, parentFor(panel))) { applyAll(); }

protected:
    void applyOwn(Prop) override { widget()->update(); }
};

// Shape and Line ----------------------------------------------------------------------

namespace {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(Shape& shape, QWidget* parent) : QWidget(parent), shape_(shape)
    {
        // Mouse events pass through to whatever lies beneath, so a shape laid over a control does
        // not swallow its clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (shape_.fillStyle() == Shape::FillStyle::Solid)
            p.fillRect(rect(), toQColor(shape_.fillColour()));
        const int b = shape_.borderWidth();
        if (b > 0) {
            QPen pen(toQColor(shape_.borderColour()));
            pen.setWidth(b);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // A pen is centred on its path. Moving the path in by half the width, 1.5 for a border
            // of 3, makes the stroke's outer side meet the widget's edge instead of being cut off
            // there.
            const double inset = b / 2.0;
            p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
        }
    }

private:
    Shape& shape_;
};

class LineWidget : public QWidget {
public:
    LineWidget(Line& line, QWidget* parent) : QWidget(parent), line_(line) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    // The top left corner of the widget in its parent's coordinates, in pixels.
    // LinePeer::applyGeometry sets it, and paintEvent subtracts it to turn the line's ends into
    // widget coordinates.
    QPoint origin;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(toQColor(line_.borderColour()));
        // The same lower limit of 1 as in LinePeer::applyGeometry, so the pen fits the margin left
        // for it.
        pen.setWidth(std::max(1, line_.borderWidth()));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        const QPoint a(px(line_.x1()), px(line_.y1()));
        const QPoint b(px(line_.x2()), px(line_.y2()));
        if (a == b)
            return;
        p.drawLine(a - origin, b - origin);
    }

private:
    Line& line_;
};

}  // namespace

class ShapePeer : public WidgetPeer {
public:
    explicit ShapePeer(Shape& shape) : WidgetPeer(shape, new ShapeWidget(shape, parentFor(shape))) { applyAll(); }

protected:
    void applyOwn(Prop) override { widget()->update(); }
};

class LinePeer : public WidgetPeer {
public:
    explicit LinePeer(Line& line) : WidgetPeer(line, new LineWidget(line, parentFor(line))), line_(line) { applyAll(); }

protected:
    void applyGeometry() override
    {
        auto* w = static_cast<LineWidget*>(widget());
        const int width = std::max(1, line_.borderWidth());
        const int x1 = px(line_.x1()), y1 = px(line_.y1()), x2 = px(line_.x2()), y2 = px(line_.y2());
        // The ends may come in either order, so the corners are sorted first. A line from (50, 10)
        // to (20, 40) with width 2 gets a box starting at (18, 8), which becomes the origin, and
        // is painted from (32, 2) to (2, 32). The margin also gives a level or upright line room
        // for its thickness.
        const QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                              .adjusted(-width, -width, width, width);
        w->origin = box.topLeft();
        w->setGeometry(box);
        // A line flipped to the other diagonal has the same box. setGeometry then changes nothing
        // and brings no repaint, so it is asked for here.
        w->update();
    }
    void applyOwn(Prop what) override
    {
        // The widget's box holds the line's width on either side of it.
        if (what == Prop::Style)
            applyGeometry();
        else
            widget()->update();
    }

private:
    Line& line_;
};

// PictureBox ----------------------------------------------------------------------------

namespace {

class PictureWidget : public QFrame {
public:
    PictureWidget(PictureBox& box, QWidget* parent) : QFrame(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before QFrame::paintEvent opens its own, as a
            // widget can have just one active painter at a time. The frame comes last and so lies
            // over the picture.
            QPainter p(this);
            p.fillRect(rect(), toQColor(box_.backColour()));
            // With a border, the picture starts one pixel in, clear of the frame line.
            const int inset = box_.borderStyle() == BorderStyle::Single ? 1 : 0;
            p.translate(inset, inset);
            paintPicture(p, box_.picture());
        }
        QFrame::paintEvent(event);
    }

private:
    PictureBox& box_;
};

}  // namespace

class PictureBoxPeer : public WidgetPeer {
public:
    explicit PictureBoxPeer(PictureBox& box) : WidgetPeer(box, new PictureWidget(box, parentFor(box))), box_(box)
    {
        watch(widget());
        applyAll();
    }
    bool handleEvent(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            box_.userClicked();
        return false;
    }

protected:
    void applyOwn(Prop what) override
    {
        auto* w = static_cast<PictureWidget*>(widget());
        if (what == Prop::Style) {
            w->setFrameStyle(box_.borderStyle() == BorderStyle::Single ? (QFrame::Box | QFrame::Plain)
                                                                       : QFrame::NoFrame);
        }
        w->update();
    }

private:
    PictureBox& box_;
};

// UpDown ----------------------------------------------------------------------------------

namespace {

class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(QWidget* parent) : QWidget(parent), up(new QToolButton(this)), down(new QToolButton(this))
    {
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        // Clicking an arrow leaves the focus where it was, for instance in the field whose number
        // is being changed.
        for (QToolButton* b : {up, down})
            b->setFocusPolicy(Qt::NoFocus);
    }
    QToolButton* up;
    QToolButton* down;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The lower button takes the odd pixel: a height of 21 is split into 10 and 11.
        const int half = height() / 2;
        up->setGeometry(0, 0, width(), half);
        down->setGeometry(0, half, width(), height() - half);
    }
};

}  // namespace

class UpDownPeer : public WidgetPeer {
public:
    explicit UpDownPeer(UpDown& buttons) : WidgetPeer(buttons, new UpDownWidget(parentFor(buttons))), buttons_(buttons)
    {
        auto* w = static_cast<UpDownWidget*>(widget());
        QObject::connect(w->up, &QToolButton::clicked, context(), [this] { fromUser([&] { buttons_.userUp(); }); });
        QObject::connect(w->down, &QToolButton::clicked, context(),
                         [this] { fromUser([&] { buttons_.userDown(); }); });
        applyAll();
    }

private:
    UpDown& buttons_;
};

// TabControl ----------------------------------------------------------------------------

namespace {

class TabWidget : public QWidget {
public:
    // The bar's own base line is turned off because paintEvent draws the page's border.
    explicit TabWidget(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)) { bar->setDrawBase(false); }
    QTabBar* bar;
    int barHeight = 25;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The page's border begins on the bar's last row, so the tabs join it without a gap: with
        // a bar of 25 pixels it starts at y = 24.
        const QRect r = rect().adjusted(0, barHeight - 1, -1, -1);
        p.fillRect(r, palette().window());
        drawBevel(p, r, Panel3D::Bevel::Raised);
    }
    void resizeEvent(QResizeEvent*) override { bar->setGeometry(0, 0, width(), barHeight); }
};

}  // namespace

class TabControlPeer : public WidgetPeer {
public:
    explicit TabControlPeer(TabControl& tabs) : WidgetPeer(tabs, new TabWidget(parentFor(tabs))), tabs_(tabs)
    {
        auto* w = tabWidget();
        w->bar->setExpanding(true);
        // currentChanged is also sent when code changes the bar, so the places that do so block
        // the bar's signals. What arrives here then counts as the user's choice. An index of -1
        // means that no tab is left and is not passed on.
        QObject::connect(w->bar, &QTabBar::currentChanged, context(), [this](int index) {
            if (index >= 0)
                fromUser([&] { tabs_.userSelectedTab(index); });
        });
        watch(w->bar);
        applyAll();
    }
    TabWidget* tabWidget() const { return static_cast<TabWidget*>(widget()); }
    // A page covers the whole tab widget, including the strip under the bar. The bar must thus be
    // raised above the pages whenever their stacking may have changed.
    void pageAdded(QWidget* page) { page->setGeometry(0, 0, widget()->width(), widget()->height()); }

protected:
    void applyGeometry() override
    {
        // The base goes first, because the sizes below are read from the widget after it has its
        // new geometry.
        WidgetPeer::applyGeometry();
        auto* w = tabWidget();
        w->barHeight = px(tabs_.tabHeight());
        w->bar->setGeometry(0, 0, w->width(), w->barHeight);
        // The children are the bar, the pages and possibly objects that are not widgets, which the
        // cast filters out.
        for (QObject* child : w->children())
            if (auto* page = qobject_cast<QWidget*>(child); page && page != w->bar)
                page->setGeometry(0, 0, w->width(), w->height());
        w->bar->raise();
    }
    void applyOwn(Prop what) override
    {
        auto* w = tabWidget();
        if (what == Prop::Items) {
            // The first tab added to an empty bar becomes current and would be reported as if the
            // user had selected it.
            QSignalBlocker block(w->bar);
            // The bar is first brought to the right number of tabs, from the end, and then the
            // captions are written. Going from 4 tabs to 2 removes the tabs with index 3 and 2.
            while (w->bar->count() > tabs_.tabs())
                w->bar->removeTab(w->bar->count() - 1);
            while (w->bar->count() < tabs_.tabs())
                w->bar->addTab(QString());
            for (int i = 0; i < tabs_.tabs(); ++i)
                w->bar->setTabText(i, toQ(tabs_.tabCaption(i)));
            // Removing or adding tabs may have changed the bar's current tab, so the control's
            // choice is shown again.
            showCurrent();
        } else if (what == Prop::Value) {
            showCurrent();
        }
    }

private:
    void showCurrent()
    {
        auto* w = tabWidget();
        {
            QSignalBlocker block(w->bar);
            w->bar->setCurrentIndex(tabs_.currentTab());
        }
        for (int i = 0; i < tabs_.tabs(); ++i)
            if (auto* host = dynamic_cast<ChildHost*>(tabs_.page(i).containerPeer()))
                host->childArea()->setVisible(i == tabs_.currentTab());
        w->bar->raise();
    }

    TabControl& tabs_;
};

class TabPagePeer : public detail::Peer, public ChildHost {
public:
    // The tab control's peer must exist before those of its pages: its widget becomes the page's
    // parent and its bar is used below.
    explicit TabPagePeer(TabPage& page)
        : page_(page), widget_(new QWidget(dynamic_cast<TabControlPeer*>(page.owner().peer())->widget()))
    {
        auto* owner = dynamic_cast<TabControlPeer*>(page.owner().peer());
        owner->pageAdded(widget_);
        widget_->setVisible(page.owner().currentTab() == page.tab());
        // A new child widget is stacked above its siblings and would cover the bar.
        owner->tabWidget()->bar->raise();
    }
    ~TabPagePeer() override { releaseWidget(widget_); }
    void apply(Prop) override {}
    QWidget* childArea() override { return widget_; }

private:
    TabPage& page_;
    // The tab widget is the page's parent and deletes it along with itself. The QPointer is then
    // null, so the destructor does not pass on a dangling pointer.
    QPointer<QWidget> widget_;
};

}  // namespace plat::qt

namespace plat::detail {

// The control's static type picks the overload, so a new kind of control needs its own line here.
// The peer's constructor makes the widget, and the caller owns the peer.
std::unique_ptr<Peer> createPeer(Label& c) { return std::make_unique<qt::LabelPeer>(c); }
std::unique_ptr<Peer> createPeer(TextBox& c) { return std::make_unique<qt::TextBoxPeer>(c); }
std::unique_ptr<Peer> createPeer(ComboBox& c) { return std::make_unique<qt::ComboBoxPeer>(c); }
std::unique_ptr<Peer> createPeer(CheckBox& c) { return std::make_unique<qt::CheckBoxPeer>(c); }
std::unique_ptr<Peer> createPeer(OptionButton& c) { return std::make_unique<qt::OptionButtonPeer>(c); }
std::unique_ptr<Peer> createPeer(CommandButton& c) { return std::make_unique<qt::CommandButtonPeer>(c); }
std::unique_ptr<Peer> createPeer(Frame& c) { return std::make_unique<qt::FramePeer>(c); }
std::unique_ptr<Peer> createPeer(Panel3D& c) { return std::make_unique<qt::Panel3DPeer>(c); }
std::unique_ptr<Peer> createPeer(Shape& c) { return std::make_unique<qt::ShapePeer>(c); }
std::unique_ptr<Peer> createPeer(Line& c) { return std::make_unique<qt::LinePeer>(c); }
std::unique_ptr<Peer> createPeer(PictureBox& c) { return std::make_unique<qt::PictureBoxPeer>(c); }
std::unique_ptr<Peer> createPeer(UpDown& c) { return std::make_unique<qt::UpDownPeer>(c); }
std::unique_ptr<Peer> createPeer(TabControl& c) { return std::make_unique<qt::TabControlPeer>(c); }
std::unique_ptr<Peer> createPeer(TabPage& c) { return std::make_unique<qt::TabPagePeer>(c); }

}  // namespace plat::detail
