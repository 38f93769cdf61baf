#pragma once
// The printing progress dialog: "Printing page 1/2" while the report produces
// page 1, "2/2" while it produces page 2. Its Cancel button has no action:
// the report never yields to the event loop, so it cannot be pressed.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <string>

namespace vm {

class Program;

class sivutus : public plat::Form {
public:
    explicit sivutus(Program& program);
    ~sivutus() override;

    plat::Panel3D Panel3D1;
    plat::Panel3D Panel3D2;
    plat::Label Label1;          // "Printing page"
    plat::Label sivu;            // "1/2" or "2/2"
    plat::CommandButton Command1;

    // Shows the page being printed and paints the label at once.
    void ShowPage(const std::string& page);

private:
    void Form_Load();

    Program& program_;
};

}  // namespace vm
