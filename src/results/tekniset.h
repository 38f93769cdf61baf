#pragma once
// The sheet data window: the technical data of the chosen steel sheet at the
// chosen nominal thickness and yield strength, with the section values of the
// bare sheet. It reads the main window's inputs when it loads and copies its
// data to the clipboard.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

namespace vm {

class Program;

class tekniset : public plat::Form {
public:
    explicit tekniset(Program& program);
    ~tekniset() override;

    // Edit: item 0 copies the values, item 1 the table.
    plat::Menu mnuE;
    plat::MenuItem& mnuEdit(int index) { return mnuE(index); }

    plat::Panel3D Panel3D1;
    plat::Panel3D levynimi;

    // The sheet.
    plat::Panel3D Panel3D2;
    plat::Label nimText, Label32, nimellispaksuus, Label13;
    plat::Label laskText, Label33, laskentapaksuus, Label14;
    plat::Label terText, Label34, teräsala, Label15;
    plat::Label painText, paino1, Label16;
    plat::Label vastText, teräsvastaavuus, Label30;
    plat::Label varmText, varmuus;

    // Section values.
    plat::Panel3D Panel3D3;
    plat::Panel3D Panel3D4;
    plat::Label jayhText, Label20, jäyhyys1, Label18;
    plat::Label Label21, jäyhyys2, Label19;
    plat::Label momeText, Label22, momentti1, Label24;
    plat::Label Label23, momentti2, Label25;
    plat::Label sallText, tuki, Label28;
    plat::Label leikkText, leikkaus, Label29;

    plat::Panel3D Panel3D5;
    plat::CommandButton Command1;   // OK

    // Edit > Copy Values and Edit > Copy.
    void SheetDataValuesCopy();
    void SheetDataTableCopy();
    void Command1_Click();

private:
    void Form_Load();
    void SetTexts();
    // The checks and the values; false when a check failed (the load is over then).
    bool FillValues();

    Program& program_;
};

}  // namespace vm
