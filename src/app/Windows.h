#pragma once

namespace vm {

// The one place that knows every window class: it installs them into the
// slots of the program object, with the commands that a window layer starts
// in a layer above it (the design run of the menus and the Run button, the
// report of the results window).
class Program;

void InstallWindows(Program& program);

}  // namespace vm
