/*
 * Rebuilds the main windows for a changed language and ends the program, in both cases writing
 * settings before any window goes.
 */
#include "ui/Shell.h"

#include "ui/NewProject.h"
#include "ui/WindowSettings.h"
#include "files/Settings.h"
#include "program/Program.h"

namespace vm {

void ReloadMainWindows(Program& program)
{
    program.reloadingWindows = 1;
    // The main window's Form_Load reads the language back from the settings, so it must be written
    // before showForm.
    files::WriteLanguageSetting(program.languageBase);
    program.UnloadResults();
    program.spanWindow.unload();
    program.mainWindow.unload();
    program.mainWindow.showForm();
    NewProject(program);
    program.reloadingWindows = 0;
}

void ExitProgram(Program& program)
{
    SaveSettings(program);
    program.End();
}

}  // namespace vm
