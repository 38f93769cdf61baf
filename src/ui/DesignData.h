#pragma once
#include "calc/DesignFields.h"

namespace vm {

// Procedures on the design data held by the two input windows.
class Program;

// The fields of the two input windows as one value: what a design run, the
// propping and sheet data windows and the design report read of them.
calc::DesignFields ReadDesignFields(Program& program);

// spanCount := i + 1 for the first selected span-count option i of the main
// window; unchanged when none is selected.
void RecountSpans(Program& program);

// Refills the slab thickness and reinforcement lists of the spans in use for
// the sheet profile, keeping what was selected, and sets the rail width and
// the propping deflection of the profile.
void FillProfileLists(Program& program);

}  // namespace vm
