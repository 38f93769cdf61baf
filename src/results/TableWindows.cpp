/*
 * Carries a window that shows a table through its life: the load locks the two input windows and
 * sets the busy pointers, and it ends either with the caller restoring the pointers or with the
 * abandoned window unloaded. The other helpers build the window's Edit menu and turn rows of text
 * into TAB and CR LF form for the clipboard. Nothing is stored here; the state lies in the program
 * and in the window passed in.
 */
#include "results/TableWindows.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "program/Program.h"
#include "program/MainWindows.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

namespace vm {

void SetTableWindowPointers(Program& program, plat::MousePointer pointer)
{
    program.services.desktop().setScreenPointer(pointer);
    program.mainWindow->setMousePointer(pointer);
    program.spanWindow->setMousePointer(pointer);
    if (program.ResultsVisible()) {
        if (plat::Form* results = &program.resultsWindow.form())
            results->setMousePointer(pointer);
    }
}

void BeginTableWindowLoad(Program& program, plat::Form& window)
{
    DisableMainWindows(program);
    CentreFormOnScreen(program, window);
    SetTableWindowPointers(program, plat::MousePointer::Busy);
}

void CloseTableWindow(Program& program, plat::Form& window)
{
    // The main windows are enabled first, so that the focus has an enabled window to return to.
    EnableMainWindows(program);
    window.hide();
    window.unload();
    program.mainWindow->setFocus();
}

void PlaceValueBox(plat::Label& box, double left, double top, double width, double height,
                   plat::Alignment alignment)
{
    box.move(left, top, width, height);
    box.setBorderStyle(plat::BorderStyle::Single);
    box.setAlignment(alignment);
    box.setBackColour(plat::Colour::windowBackground());
}

void BuildEditMenu(plat::Menu& edit, plat::Shortcut valuesKey, plat::Shortcut tableKey,
                   std::function<void()> valuesCopy, std::function<void()> tableCopy)
{
    // The captions stay empty until SetEditMenuTexts, which finds the items by the indexes 0 and 1
    // given here.
    edit.add(0, "", valuesKey).onClick = std::move(valuesCopy);
    edit.add(1, "", tableKey).onClick = std::move(tableCopy);
}

void SetEditMenuTexts(Program& program, plat::Menu& edit)
{
    edit.setCaption(program.Text(140));
    edit(0).setCaption(program.Text(142));
    edit(1).setCaption(program.Text(141));
}

void ShowTableMessage(Program& program, int offset, plat::MsgIcon icon)
{
    program.services.msgBox(program.Text(offset), plat::MsgButtons::Ok, icon);
}

void AbandonTableWindowLoad(Program& program, plat::Form& window, plat::Control* focus)
{
    SetTableWindowPointers(program, plat::MousePointer::Default);
    // The unload comes before the focus: the field may lie on a window that stays disabled until
    // the unload handler has run.
    window.unload();
    if (focus)
        focus->setFocus();
}

std::string JoinCells(const std::vector<std::string>& cells)
{
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // An empty cell still gets its TAB, so the cells after it keep their columns.
        if (k > 0)
            out += '\t';
        out += cells[k];
    }
    return out;
}

std::string JoinLines(const std::vector<std::string>& lines, bool closed)
{
    std::string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        out += lines[k];
        // Lines a and b give "a\r\nb" when open and "a\r\nb\r\n" when closed; an empty list gives
        // an empty text either way.
        if (closed || k + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

std::string NumberedHead(const std::string& text, int number)
{
    return text + " " + std::to_string(number);
}

}  // namespace vm
