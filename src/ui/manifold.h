#pragma once
// The credits of the program's programmer, opened from the about box; the
// about box takes no input while it is open.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vm {

class Program;

class manifold : public plat::Form {
public:
    explicit manifold(Program& program);
    ~manifold() override;

    plat::Label Label1;            // the programmer and the firm
    plat::PictureBox Picture1;     // empty, borderless
    plat::CommandButton Command1;  // Ok

    void Command1_Click();

private:
    void Form_Load();

    Program& program_;
};

}  // namespace vm
