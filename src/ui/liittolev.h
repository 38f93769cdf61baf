#pragma once
// The main window: the general data of the project, the number of spans and
// the sheet profile, the Exit button and the button to the span data window.
// Its controls are the only copy of the general data.
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vm {

class Program;

class liittolev : public plat::Form {
public:
    explicit liittolev(Program& program);
    ~liittolev() override;

    Program& program() { return program_; }

    // Title strip.
    plat::Panel3D Panel3D2;

    // Composite sheet.
    plat::Panel3D Panel3D8;
    plat::Panel3D Panel3D9;
    plat::ControlArray<plat::OptionButton> liittolevy;   // (0) "45", (1) "93" hidden
    plat::Frame Frame3D2;
    plat::ComboBox levypaksuus;
    plat::Label levypaksuusUnit;
    plat::Frame Frame3D1;
    plat::ComboBox teräslaatu;
    plat::Label teräslaatuUnit;

    // Additional reinforcement.
    plat::Panel3D Panel3D4;
    plat::Panel3D Panel3D5;
    plat::Frame Frame3D4;
    plat::TextBox lisäteräs;
    plat::Label lisäteräsUnit;
    plat::Frame Frame3D11;
    plat::TextBox lisäteräsvarmuus;

    // Width of the calculated strip.
    plat::Panel3D SSPanel1;
    plat::Panel3D SSPanel2;
    plat::Label laattakaistanleveys;
    plat::Label laattakaistanleveysUnit;

    // Concrete.
    plat::Panel3D Panel3D6;
    plat::Panel3D Panel3D7;
    plat::ControlArray<plat::Frame> Frame3D3;   // (0)
    plat::ComboBox betonilaatu;
    plat::Label betonilaatuUnit;
    plat::Frame Frame3D10;
    plat::TextBox betoninvarmuus;
    plat::Frame suhteellinenkosteus;
    plat::ComboBox suhtkosteus;
    plat::Label suhtkosteusUnit;
    plat::Frame Ikakuomitettaessa;
    plat::TextBox Ikäkuormitettaessa;
    plat::Label Label12;
    plat::Frame Frame1;
    plat::CheckBox maaritaviruma;
    plat::Frame Frame3D7;
    plat::TextBox viruma;
    plat::Frame Frame3D8;
    plat::TextBox kutistuma;
    plat::Label kutistumaUnit;

    // Partial safety factors of loads.
    plat::Panel3D Panel3D1;
    plat::Panel3D Panel3D10;
    plat::Label Label4;
    plat::TextBox omapainovarmuus;
    plat::Label Label5;
    plat::TextBox hyötyvarmuus;
    plat::Label Label8;
    plat::TextBox palovarmuus;

    // Bond resistance.
    plat::Panel3D SSPanel3;
    plat::Panel3D SSPanel4;
    plat::Label Label13;
    plat::TextBox Tartuntavarmuus;

    // Propping for casting.
    plat::Panel3D Panel3D13;
    plat::Panel3D Panel3D16;
    plat::Frame Frame3D9;
    plat::TextBox tukileveys;
    plat::Label tukileveysUnit;
    plat::Frame Frame3D6;
    plat::ComboBox työtuki;
    plat::Frame Frame3D5;
    plat::ComboBox tukitaipuma;
    plat::Label tukitaipumaUnit;

    // Number of spans.
    plat::Panel3D Panel3D14;
    plat::Panel3D Panel3D15;
    plat::ControlArray<plat::OptionButton> aukkoja;   // (0) to (3): 1 to 4 spans

    // Buttons.
    plat::Panel3D Panel3D3;
    plat::CommandButton Command2;   // Exit; Esc presses it
    plat::CommandButton Command1;   // to the span data window

    // Handlers (also run by code that selects or sets the controls).
    void aukkoja_Click(int index);
    void liittolevy_Click(int index);
    void maaritaviruma_Click();
    void Command1_Click();
    void Command2_Click();

private:
    void Form_Load();
    void SetTexts();

    Program& program_;
};

}  // namespace vm
