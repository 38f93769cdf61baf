#pragma once
// The about box: the program's name and credits, and three picture buttons to
// the system requirements, the address card and the credits. While it is open
// the main windows take no input; its OK button (or Enter) closes it and gives
// them back.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vm {

class Program;

class aboutFrm : public plat::Form {
public:
    explicit aboutFrm(Program& program);
    ~aboutFrm() override;

    // Name panel.
    plat::Panel3D Panel3D1;
    plat::Label Label1;        // the program's name
    plat::Label Label2;        // motto

    // Text panel.
    plat::Panel3D Panel3D2;
    plat::Label Label3;
    plat::Label Label4;        // maker
    plat::Label Label5;        // rights reserved
    plat::Label Label6;        // credit caption
    plat::PictureBox Picture1; // the programmer's logo
    plat::CommandButton Command3D1;   // system requirements
    plat::CommandButton Command3D2;   // address card
    plat::CommandButton Command3D3;   // credits

    // Button panel.
    plat::Panel3D Panel3D3;
    plat::CommandButton Command1;     // Ok, the default button

    void Command1_Click();
    void Command3D1_Click();
    void Command3D2_Click();
    void Command3D3_Click();

private:
    void Form_Load();

    Program& program_;
};

// The small dialogs of the about box: opening one disables the about box and
// places the dialog at the about box's top-left corner moved by the offset
// (twips); closing one enables the about box again.
void OpenOverAboutBox(Program& program, plat::Form& dialog, double offset);
void CloseOverAboutBox(Program& program);

}  // namespace vm
