#pragma once

namespace vm {

class Program;

// Fits the span data window to spanCount: hides and disables the columns
// beyond it, shows the used ones, places the reinforcement frames, moves the
// same-for-all column and the action frame next to the last used column and
// sizes the window. previousSpanCount is the count it was laid out for.
void LayoutSpanWindow(Program& program);

}  // namespace vm
