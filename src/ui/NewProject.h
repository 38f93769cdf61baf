#pragma once

namespace vm {

class Program;

// Starts a new, untitled project: every input of the two windows back to its
// default, every choice list filled, the defaults of the settings file read,
// the span count selected (which lays out the span data window and fills the
// profile lists), projectPath cleared and the windows titled.
void NewProject(Program& program);

}  // namespace vm
