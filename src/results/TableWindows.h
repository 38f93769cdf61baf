#pragma once
// What the propping, sheet data and resistances windows share: the busy
// pointer while they fill, the texts of their Edit menus, a failed load and
// the plain texts they put on the clipboard.
#include "platform/forms/Types.h"
#include "platform/services/MessageBox.h"

#include <functional>
#include <string>
#include <vector>

namespace plat {
class Control;
class Form;
class Label;
class Menu;
}  // namespace plat

namespace vm {

class Program;

// The pointer over the screen, the main and span data windows, and the
// results window when it is visible.
void SetTableWindowPointers(Program& program, plat::MousePointer pointer);

// The start of the load of the propping and sheet data windows: the main
// windows disabled, the window centred on the screen at its design size, the
// busy pointers.
void BeginTableWindowLoad(Program& program, plat::Form& window);
// Their OK button: the main windows enabled, the window hidden and unloaded,
// the focus to the main window.
void CloseTableWindow(Program& program, plat::Form& window);

// A value box: a single-bordered label on the input background.
void PlaceValueBox(plat::Label& box, double left, double top, double width, double height,
                   plat::Alignment alignment);

// The Edit menu's two items: 0 copies the values, 1 the table.
void BuildEditMenu(plat::Menu& edit, plat::Shortcut valuesKey, plat::Shortcut tableKey,
                   std::function<void()> valuesCopy, std::function<void()> tableCopy);
// The Edit menu: header text 140, item 0 "Copy Values" (142), item 1 "Copy" (141).
void SetEditMenuTexts(Program& program, plat::Menu& edit);

// A message of a failing input check: the text of the offset with the OK
// button and the application's name as title.
void ShowTableMessage(Program& program, int offset, plat::MsgIcon icon);

// Ends a load that failed its checks: default pointers, the window unloaded
// before it was shown (its unload enables the main windows again), then the
// focus on the field the check names (none: the focus stays).
void AbandonTableWindowLoad(Program& program, plat::Form& window, plat::Control* focus);

// The cells joined by TAB.
std::string JoinCells(const std::vector<std::string>& cells);
// The lines joined by CR LF; `closed`: the last line ends with CR LF too.
std::string JoinLines(const std::vector<std::string>& lines, bool closed);

// The caption of a column head: the text, one blank and the number.
std::string NumberedHead(const std::string& text, int number);

}  // namespace vm
