#pragma once
// The system requirements, opened from the about box; the about box takes no
// input while it is open.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vm {

class Program;

class laitteisto : public plat::Form {
public:
    explicit laitteisto(Program& program);
    ~laitteisto() override;

    plat::Label Label1;   // processor
    plat::Label Label2;
    plat::Label Label3;   // operating system
    plat::Label Label4;
    plat::Label Label5;   // memory
    plat::Label Label6;
    plat::Label Label7;   // display
    plat::Label Label8;
    plat::CommandButton Command1;   // Ok

    void Command1_Click();

private:
    void Form_Load();

    Program& program_;
};

}  // namespace vm
