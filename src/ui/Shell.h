#pragma once
// The language change and the end of the program.
#include "program/MainWindows.h"

namespace vm {

class Program;

// Replaces the three main windows after languageBase has been changed: the
// start-up runs again in the new language and ends with a new project.
void ReloadMainWindows(Program& program);
// Exit: writes the settings and ends the program.
void ExitProgram(Program& program);

}  // namespace vm
