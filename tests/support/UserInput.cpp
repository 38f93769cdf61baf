// Acting as a user: keys and clicks sent to the widgets of the controls.
#include "support/UserInput.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/qt/FormPeer.h"
#include "platform/qt/QtCommon.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>

namespace plat::user {

using qt::flushDeferredDeletes;
using qt::widgetOf;

namespace {

// Sending an event straight to a widget can get past a state that would stop a real user, so the
// actions on controls ask here first and return false when the control is hidden, disabled,
// without a widget or on a disabled form.
bool reachable(Control& control)
{
    return control.effectivelyVisible() && control.effectivelyEnabled() && control.form().enabled() &&
           widgetOf(control) != nullptr;
}

// sendEvent delivers at once and does not take ownership, so the events can live on the stack and
// their effects are complete on return.
void sendKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void typeInto(QLineEdit* edit, const std::string& text)
{
    const QString q = qt::toQ(text);
    // Going through UCS-4 makes a character outside the basic plane one key press instead of two
    // surrogate halves.
    for (char32_t c : q.toUcs4()) {
        const QString ch = QString::fromUcs4(&c, 1);
        int key = Qt::Key_unknown;
        // Qt's codes for these keys equal the ASCII codes of capitals, digits and the listed
        // signs, so only small letters need shifting: 'c' gives Key_A + 2, which is Key_C. Other
        // characters keep Key_unknown and are entered through the event's text.
        if (c < 128) {
            const char a = static_cast<char>(c);
            if (a >= 'a' && a <= 'z')
                key = Qt::Key_A + (a - 'a');
            else if ((a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9') || a == ' ' || a == '.' || a == ',' ||
                     a == '-')
                key = static_cast<int>(a);
        }
        if (!edit)
            return;
        sendKey(edit, key, Qt::NoModifier, ch);
    }
}

bool clickMouse(QWidget* w)
{
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(centre);
    // The last button argument is the state after the event: left is held once pressed, and
    // nothing is held once released. A widget of 80 by 20 is clicked at (40, 10).
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    return true;
}

bool clickButton(Control& control)
{
    if (!reachable(control))
        return false;
    auto* button = qobject_cast<QAbstractButton*>(widgetOf(control));
    if (!button)
        return false;
    // click() runs the connected handlers before it returns. Deletions they postponed are then
    // carried out, so the caller sees the finished state.
    button->click();
    flushDeferredDeletes();
    return true;
}

// Null for a combo box that is not editable, since Qt gives it no line edit.
QLineEdit* editOf(ComboBox& box)
{
    auto* combo = qobject_cast<QComboBox*>(widgetOf(box));
    return combo ? combo->lineEdit() : nullptr;
}

}  // namespace

bool type(TextBox& box, const std::string& text)
{
    if (!reachable(box))
        return false;
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(box));
    // The caret moves to the end without selecting anything, so the text is added to what the box
    // holds: "5" typed into "12" gives "125".
    edit->end(false);
    typeInto(edit, text);
    flushDeferredDeletes();
    return true;
}

bool type(ComboBox& box, const std::string& text)
{
    // A list without an edit field cannot be typed into, so it is refused before any key is sent.
    if (!reachable(box) || box.style() != ComboBox::Style::Editable || !editOf(box))
        return false;
    QLineEdit* edit = editOf(box);
    edit->end(false);
    typeInto(edit, text);
    flushDeferredDeletes();
    return true;
}

namespace {

bool replaceIn(Control& control, QLineEdit* edit, const std::string& text)
{
    if (!reachable(control) || !edit)
        return false;
    // With everything selected, the first character replaces the old text and the rest follow it:
    // "120" becomes "4" and then "45". Change handlers therefore see the intermediate text too. An
    // empty replacement has no character to do this, so Backspace deletes the selection.
    edit->selectAll();
    if (text.empty())
        sendKey(edit, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    else
        typeInto(edit, text);
    flushDeferredDeletes();
    return true;
}

}  // namespace

bool replaceText(TextBox& box, const std::string& text)
{
    return replaceIn(box, qobject_cast<QLineEdit*>(widgetOf(box)), text);
}

bool replaceText(ComboBox& box, const std::string& text)
{
    if (box.style() != ComboBox::Style::Editable)
        return false;
    // The edit is looked up before reachable has been asked, so it may be null here; replaceIn
    // checks for that.
    return replaceIn(box, editOf(box), text);
}

bool pick(ComboBox& box, int position)
{
    // Positions count from 0, so a list of three items accepts 0 to 2.
    if (!reachable(box) || position < 0 || position >= box.listCount())
        return false;
    auto* combo = qobject_cast<QComboBox*>(widgetOf(box));
    {
        // As the drop-down list does: the item becomes current, then the pick is announced.
        QSignalBlocker block(combo);
        combo->setCurrentIndex(position);
    }
    // The blocker's scope has to end before this line, or the signal would be suppressed as well.
    // It is emitted even when the item was already current, as picking the same entry again does.
    Q_EMIT combo->activated(position);
    flushDeferredDeletes();
    return true;
}

bool click(CommandButton& button)
{
    return clickButton(button);
}

bool click(CheckBox& box)
{
    return clickButton(box);
}

bool click(OptionButton& option)
{
    return clickButton(option);
}

namespace {

// For controls that are not buttons: the widget gets real mouse events at its centre, because
// there is no click() to call.
bool clickWidgetOf(Control& control)
{
    if (!reachable(control))
        return false;
    clickMouse(widgetOf(control));
    flushDeferredDeletes();
    return true;
}

}  // namespace

bool click(Label& label)
{
    return clickWidgetOf(label);
}

bool click(TextBox& box)
{
    return clickWidgetOf(box);
}

bool click(PictureBox& box)
{
    return clickWidgetOf(box);
}

namespace {

bool clickArrow(UpDown& buttons, bool up)
{
    if (!reachable(buttons))
        return false;
    QList<QToolButton*> arrows = widgetOf(buttons)->findChildren<QToolButton*>();
    for (QToolButton* arrow : arrows) {
        // The two arrows are told apart by the direction they draw, not by their order among the
        // children.
        if (arrow->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow)) {
            arrow->click();
            flushDeferredDeletes();
            return true;
        }
    }
    return false;
}

}  // namespace

bool clickUp(UpDown& buttons)
{
    return clickArrow(buttons, true);
}

bool clickDown(UpDown& buttons)
{
    return clickArrow(buttons, false);
}

bool selectTab(TabControl& tabs, int tab)
{
    if (!reachable(tabs) || tab < 0 || tab >= tabs.tabs())
        return false;
    auto* bar = widgetOf(tabs)->findChild<QTabBar*>();
    if (!bar)
        return false;
    // Selecting the tab that is already in front changes nothing in Qt, so no change is signalled,
    // but the result is still true.
    bar->setCurrentIndex(tab);
    flushDeferredDeletes();
    return true;
}

bool canOpen(Menu& menu)
{
    qt::FormWindow* window = qt::windowOf(menu.form());
    QAction* header = qt::headerOf(menu);
    if (!window || !header || !header->isVisible())
        return false;
    // A window can have several menu bars. The first one that is shown and holds the header
    // decides the result.
    for (QMenuBar* bar : window->menuBars()) {
        if (bar->isHidden() || !bar->actions().contains(header))
            continue;
        // Laid out for the bar's width, the header stands inside it, and left
        // of the overflow button that holds the headers that do not fit.
        const QRect at = bar->actionGeometry(header);
        if (!bar->rect().contains(at))
            return false;
        // right() is the last pixel inside the header. One that starts at 130 and is 60 wide ends
        // at 189, so an overflow button starting at 180 makes it unreachable.
        for (QToolButton* more : bar->findChildren<QToolButton*>())
            if (!more->isHidden() && at.right() >= more->geometry().left())
                return false;
        return true;
    }
    return false;
}

bool choose(MenuItem& item)
{
    // trigger() works without the menu ever being opened, so whether a user could get to the item
    // has to be settled first.
    if (!item.available() || !item.menu().form().visible() || !canOpen(item.menu()))
        return false;
    QAction* action = qt::actionOf(item);
    if (!action)
        return false;
    action->trigger();
    flushDeferredDeletes();
    return true;
}

bool pressKey(Form& form, Key key, int modifiers)
{
    qt::FormWindow* window = qt::windowOf(form);
    if (!window || !form.visible())
        return false;
    // The key goes to the widget that has the focus within this window, even if another window is
    // active. Without one it goes to the form's active control, and failing that to the client
    // area.
    QWidget* target = window->focusWidget();
    if (!target && form.activeControl())
        target = widgetOf(*form.activeControl());
    if (!target)
        target = window->client();
    QString text;
    const int code = static_cast<int>(key);
    // Edits insert an event's text, not its key code, so printable keys need one: 'B' sends "b".
    // With Ctrl held the text stays empty, which keeps a shortcut from typing its letter. Keys not
    // listed send no text either.
    if (key == Key::Enter)
        text = "\r";
    else if (key == Key::Escape)
        text = QString(QChar(27));
    else if (key == Key::Space)
        text = " ";
    else if (((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) && !(modifiers & CtrlModifier))
        text = QString(QChar(code)).toLower();
    sendKey(target, qt::toQtKey(key), qt::toQtModifiers(modifiers), text);
    flushDeferredDeletes();
    return true;
}

bool focus(Control& control)
{
    if (!reachable(control) || !control.canTakeFocus())
        return false;
    QWidget* w = widgetOf(control);
    // A click in a window makes it the active one, synchronously.
    if (!w->window()->isActiveWindow()) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        QApplication::setActiveWindow(w->window());
#else
        w->window()->activateWindow();
        // Activation can arrive later as an event, so pending events are processed before the
        // focus is set. User input is left out to keep stray keys and clicks from interfering.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
#endif
    }
    control.setFocus();
    w->setFocus(Qt::MouseFocusReason);
    flushDeferredDeletes();
    return true;
}

// True means that the request to close was delivered. The form's handlers may still refuse it, so
// a caller that needs the form gone has to check that itself.
bool closeBox(Form& form)
{
    qt::FormWindow* window = qt::windowOf(form);
    if (!window || !form.visible() || !form.hasCloseBox())
        return false;
    QCloseEvent event;
    QApplication::sendEvent(window, &event);
    flushDeferredDeletes();
    return true;
}

}  // namespace plat::user
