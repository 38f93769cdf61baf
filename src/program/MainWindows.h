#pragma once
// The pseudo-modal handling of the main windows and the placing of windows,
// which every window layer uses.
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
// The unload handling of a main window: ends the program unless the windows
// are being reloaded.
void MainWindowUnload(Program& program);

}  // namespace vm
