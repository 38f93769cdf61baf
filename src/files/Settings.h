#pragma once
// The settings file VMEURO.INI: window positions, the user-interface language,
// the defaults of a new project and the designer's contact details. Every read
// and every write opens the file anew; nothing is cached.
#include <string>
#include <string_view>

class Program;
class liittolev;

// Left and Top (twips) of a stored window position: window 0 main, 1 span
// data, 2 results. Any other window number leaves both unchanged.
void ReadWindowPosition(int window, short& left, short& top);

short ReadLanguageSetting();
short ReadSpanCountSetting();
short ReadFireTimeSetting();
short ReadSteelGradeFlag();
// Lang/Language = languageBase, with the leading blank.
void WriteLanguageSetting(short languageBase);

// The first token of a text: without its leading blanks, up to its first
// character of code 32 or less; empty for a text of blanks only.
std::string FirstToken(std::string_view text);

// The nine design defaults of the settings file into the main window's fields.
void ReadDesignDefaults(liittolev& window);
// The nine design defaults from the main window's fields into the file.
void WriteDesignDefaults(liittolev& window);
// maaritaviruma := value, then viruma and kutistuma enabled and white, or
// disabled and greyed; their texts stay.
void ApplyCreepOption(liittolev& window, int value);

// The designer's contact details, trimmed, into the program's variables.
void ReadContactDetails(Program& program);
// The six contact details as they are.
void WriteContactDetails(const Program& program);

// Every setting that Exit keeps.
void SaveSettings(Program& program);
