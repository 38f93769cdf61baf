#pragma once
// Acting as a user through the windows, for tests: each function sends the
// keys or clicks to the control's widget, so the event goes through the same
// path as a real user's. Each returns false (and does nothing) when a user
// could not do it: the control or one of its containers is hidden or
// disabled, or its window is hidden or disabled.
#include "platform/forms/Types.h"

#include <string>

namespace plat {
class CheckBox;
class ComboBox;
class CommandButton;
class Control;
class Form;
class Label;
class Menu;
class MenuItem;
class OptionButton;
class PictureBox;
class TabControl;
class TextBox;
class UpDown;
}  // namespace plat

namespace plat::user {

// Types the text into the box key by key at the end of what it holds (the
// box's onKeyPress sees each character and its onChange each change).
bool type(TextBox& box, const std::string& text);
bool type(ComboBox& box, const std::string& text);
// Selects everything in the box and types the text over it (an empty text
// deletes the selection).
bool replaceText(TextBox& box, const std::string& text);
bool replaceText(ComboBox& box, const std::string& text);
// Picks the item at a position from the drop-down list.
bool pick(ComboBox& box, int position);
bool click(CommandButton& button);
bool click(CheckBox& box);
bool click(OptionButton& option);
bool click(Label& label);
bool click(TextBox& box);
bool click(PictureBox& box);
bool clickUp(UpDown& buttons);
bool clickDown(UpDown& buttons);
bool selectTab(TabControl& tabs, int tab);
// Whether the user can open the menu from the window's menu bar: its header
// stands in full on a row of the bar, not in the overflow button's list.
bool canOpen(Menu& menu);
// Chooses a menu item with the mouse: its menu opened from the menu bar.
bool choose(MenuItem& item);
// Presses a key in the window, sent to the control with the focus (or the
// window): the key preview, menu shortcuts, Enter for the default button and
// Esc for the cancel button all apply.
bool pressKey(Form& form, Key key, int modifiers = NoModifier);
// Moves the focus to a control as a click or Tab would.
bool focus(Control& control);
// Presses the window's close box.
bool closeBox(Form& form);

}  // namespace plat::user
