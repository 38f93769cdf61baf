#include "ui/Shell.h"

#include "ui/NewProject.h"
#include "ui/WindowSettings.h"
#include "platform/forms/Application.h"
#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

namespace vm {

namespace {

void setMainWindowsEnabled(Program& program, bool on)
{
    program.mainWindow->setEnabled(on);
    program.spanWindow->setEnabled(on);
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
    const float top = static_cast<float>(plat::screenHeight()) * 0.85f / 2 - static_cast<float>(form.height()) / 2;
    const float left = static_cast<float>(plat::screenWidth()) / 2 - static_cast<float>(form.width()) / 2;
    form.move(left, top);
    desktop.setScreenPointer(plat::MousePointer::Default);
}

void ReloadMainWindows(Program& program)
{
    program.reloadingWindows = 1;
    files::WriteLanguageSetting(program.languageBase);
    program.UnloadResults();
    program.spanWindow.unload();
    program.mainWindow.unload();
    program.mainWindow.show();
    NewProject(program);
    program.reloadingWindows = 0;
}

void ExitProgram(Program& program)
{
    SaveSettings(program);
    program.End();
}

void MainWindowUnload(Program& program)
{
    if (program.reloadingWindows <= 0)
        program.End();
}

}  // namespace vm
