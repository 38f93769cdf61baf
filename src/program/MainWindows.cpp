/*
 * Switches input to the main windows on and off, places windows on the screen and decides whether
 * unloading a main window ends the program.
 */
#include "program/MainWindows.h"

#include "platform/forms/Application.h"
#include "program/Program.h"

namespace vm {

namespace {

void setMainWindowsEnabled(Program& program, bool on)
{
    program.mainWindow.form().setEnabled(on);
    program.spanWindow.form().setEnabled(on);
    if (program.ResultsVisible())
        program.SetResultsEnabled(on);
}

}  // namespace

void EnableMainWindows(Program& program) { setMainWindowsEnabled(program, true); }
void DisableMainWindows(Program& program) { setMainWindowsEnabled(program, false); }

void CentreFormOnScreen(Program& program, plat::Form& form)
{
    plat::DesktopService& desktop = program.services.desktop();
    desktop.setScreenPointer(plat::MousePointer::Busy);
    // With a screen height of 12000 and a form height of 4000, the top is 5100 - 2000 = 3100.
    const float top = static_cast<float>(plat::screenHeight()) * 0.85f / 2 - static_cast<float>(form.height()) / 2;
    const float left = static_cast<float>(plat::screenWidth()) / 2 - static_cast<float>(form.width()) / 2;
    form.move(left, top);
    desktop.setScreenPointer(plat::MousePointer::Default);
}

void MainWindowUnload(Program& program)
{
    // A reload unloads the old windows too, and ending the program then would cut the reload
    // short.
    if (program.reloadingWindows <= 0)
        program.End();
}

}  // namespace vm
