#pragma once

namespace vm {

// The settings that live in the fields of the main window and in the places
// of the main windows: the design defaults of a new project and everything
// Exit keeps.
class Program;
class liittolev;

// The nine design defaults of the settings file into the main window's fields.
void ReadDesignDefaults(liittolev& window);
// maaritaviruma := value, then viruma and kutistuma enabled and white, or
// disabled and greyed; their texts stay.
void ApplyCreepOption(liittolev& window, int value);
// Every setting that Exit keeps: the window places, the span count, the fire
// time of the first span, the design defaults and the language.
void SaveSettings(Program& program);

}  // namespace vm
