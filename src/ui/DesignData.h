#pragma once

namespace vm {

// Procedures on the design data held by the two input windows.
class Program;

// spanCount := i + 1 for the first selected span-count option i of the main
// window; unchanged when none is selected.
void RecountSpans(Program& program);

// Refills the slab thickness and reinforcement lists of the spans in use for
// the sheet profile, keeping what was selected, and sets the rail width and
// the propping deflection of the profile.
void FillProfileLists(Program& program);

}  // namespace vm
