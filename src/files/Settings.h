#pragma once
// The settings file VMEURO.INI: its sections, keys, defaults and value forms.
// Window positions, the user-interface language, the defaults of a new
// project and the designer's contact details, as plain values. Every read and
// every write opens the file anew; nothing is cached.
#include <string>
#include <string_view>

namespace files {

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

// The nine design defaults of a new project, as the fields of the main
// window show them.
struct DesignDefaults {
    std::string steelSafetyFactor;      // lisäteräsvarmuus
    std::string concreteSafetyFactor;   // betoninvarmuus
    int freeCreep = 0;                  // maaritaviruma, 0 or 1
    std::string creep;                  // viruma
    std::string shrinkage;              // kutistuma
    std::string ownWeightSafety;        // omapainovarmuus
    std::string fireSafety;             // palovarmuus
    std::string liveLoadSafety;         // hyötyvarmuus
    std::string steelStrength;          // lisäteräs
};

// The defaults as stored, each missing one at its default; the creep option
// is 0 or 1 (any other stored value counts as 0).
DesignDefaults ReadDesignDefaults();
// The defaults, trimmed; a safety factor of reinforcement or concrete that is
// not a number is written as its default in the user's locale.
void WriteDesignDefaults(const DesignDefaults& defaults);
// The creep option as the check box takes it: 1 stays 1, anything else is 0.
int CreepOption(int stored);

// The designer's contact details.
struct ContactDetails {
    std::string name;
    std::string firm;
    std::string street;
    std::string postcode;
    std::string town;
    std::string phone;
};

// The contact details, trimmed.
ContactDetails ReadContactDetails();
// The six contact details as they are.
void WriteContactDetails(const ContactDetails& details);

// Everything that Exit keeps, in the order it is written.
struct ExitSettings {
    double windowLeft[3] = {0, 0, 0};   // twips: main, span data, results window
    double windowTop[3] = {0, 0, 0};
    short spanCount = 1;
    short fireTimePosition = 0;         // of the first span
    DesignDefaults defaults;
    short languageBase = 5;
};
void WriteExitSettings(const ExitSettings& settings);

}  // namespace files
