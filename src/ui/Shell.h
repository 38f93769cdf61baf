#pragma once
// The application shell: the pseudo-modal handling of the main windows,
// placing windows, the language change and the end of the program.
namespace plat {
class Form;
}

namespace vm {

class Program;

// Enables the main and span data windows, and the results window when it is
// visible.
void EnableMainWindows(Program& program);
// Disables them in the same way.
void DisableMainWindows(Program& program);
// Centres the window horizontally, and vertically on the upper 85 % of the
// screen, with the busy pointer meanwhile.
void CentreFormOnScreen(Program& program, plat::Form& form);
// Replaces the three main windows after languageBase has been changed: the
// start-up runs again in the new language and ends with a new project.
void ReloadMainWindows(Program& program);
// Exit: writes the settings and ends the program.
void ExitProgram(Program& program);
// The unload handling of a main window: ends the program unless the windows
// are being reloaded.
void MainWindowUnload(Program& program);

}  // namespace vm
