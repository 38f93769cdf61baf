#pragma once
// The address card of the program's makers, opened from the about box; the
// about box takes no input while it is open.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vm {

class Program;

class osoite : public plat::Form {
public:
    explicit osoite(Program& program);
    ~osoite() override;

    plat::Label Label1;   // firm, in a larger font
    plat::Label Label2;   // contact person
    plat::Label Label3;   // street
    plat::Label Label4;   // town
    plat::Label Label5;   // telephone
    plat::CommandButton Command1;   // Ok, the default button

    void Command1_Click();

private:
    void Form_Load();

    Program& program_;
};

}  // namespace vm
