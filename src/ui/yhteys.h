#pragma once
// The settings dialog: the designer's contact details that the report prints,
// and the user-interface language. Modeless; the main windows stay usable
// while it is open. A change of language offers to save the work and rebuilds
// the main windows in the new language.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/services/FileDialog.h"

namespace vm {

class Program;

class yhteys : public plat::Form {
public:
    explicit yhteys(Program& program);
    ~yhteys() override;

    plat::TabControl SSTab1;   // tab 0 contact details, tab 1 language

    // Tab 0: the contact details.
    plat::Label Label2;        // designer
    plat::TextBox nim;
    plat::Label Label3;        // organisation
    plat::TextBox firma;
    plat::Label Label7;        // street address
    plat::TextBox os;
    plat::Label Label8;        // postcode
    plat::TextBox posti;
    plat::Label Label9;        // town
    plat::TextBox postipaikka;
    plat::Label Label10;       // telephone
    plat::TextBox puh;
    plat::CommandButton Command1;   // Ok
    plat::CommandButton Command2;   // Cancel

    // Tab 1: the language.
    plat::Label Label1;
    plat::ComboBox Combo1;     // entry e is the language base 4e + 1
    plat::CommandButton Command3;   // Ok
    plat::CommandButton Command4;   // Cancel

    // For saving the work before a language change.
    plat::FileDialog CmDialog1;

    // Applies the dialog: stores the contact details, and changes the language
    // when another one is chosen (after the question whether to save the work).
    void MuutaAsetukset();
    void LoadDialogTexts();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    void Form_Load();
    // The language base the list's choice stands for.
    short ChosenLanguage() const;
    // Saves the work before a language change; false when the user stopped
    // or the project could not be written (the dialog stays open then).
    bool SaveWorkFirst(short newLanguage);
    // Hides and unloads the dialog, then writes the contact details.
    void CloseAndStore();

    Program& program_;
};

}  // namespace vm
