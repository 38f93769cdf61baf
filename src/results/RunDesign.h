#pragma once
// The design run joined to the windows: the fields of the main and span data
// windows read into one value, the run on that value, the corrections written
// back into the fields, the run's message boxes in order (and the focus on the
// field of a failed check), then its result shown in the hidden results
// window, which is shown at the end when every span was calculated.
#include "calc/DesignFields.h"
#include "calc/DesignMessage.h"

namespace vm {

class Program;

// A message box of the design run: its prompt, icon and title (an empty
// title shows the application's name), OK alone.
void ShowDesignMessage(Program& program, const calc::DesignMessage& message);

// One design run (Calculate, F7, the Run button). A failure that the run does
// not expect (anything but a failed input check or a span that cannot be
// calculated) shows message 1065 and leaves no results shown or offered. The
// callers set the busy pointer around it.
void RunDesign(Program& program);

}  // namespace vm
