#pragma once
// The propping window: the admissible distance between the supports of the
// steel sheet while each span is cast, as one sheet span without props, two
// sheet spans with one prop and three with two props. It reads the propping
// inputs of the main window and the slab thickness of every span when it
// loads, and copies its table to the clipboard.
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

namespace vm {

class Program;

class tuenta : public plat::Form {
public:
    explicit tuenta(Program& program);
    ~tuenta() override;

    // Edit: item 0 copies the values, item 1 the table.
    plat::Menu mnuE;
    plat::MenuItem& mnuEdit(int index) { return mnuE(index); }

    plat::Panel3D panel1;
    plat::Panel3D panel2;   // title
    plat::Label Label10;    // rail width
    plat::Label leveys;
    plat::Label Label9;
    plat::Label Label11;    // admissible deflection
    plat::Label taipuma;
    plat::Label Label13;
    plat::Label Label12;    // safety factor
    plat::Label varmuus;
    plat::Panel3D panel4;   // column heads
    plat::ControlArray<plat::Label> JP;
    plat::Label Label1;     // slab thickness row
    plat::Label Label14;
    plat::ControlArray<plat::Label> laatta;
    plat::ControlArray<plat::Label> ll0;
    plat::Label Label2;     // one sheet span
    plat::Label Label5;
    plat::ControlArray<plat::Label> tuki1;
    plat::ControlArray<plat::Label> ll1;
    plat::Label Label3;     // two sheet spans
    plat::Label Label6;
    plat::ControlArray<plat::Label> tuki2;
    plat::ControlArray<plat::Label> ll2;
    plat::Label Label4;     // three sheet spans
    plat::Label Label7;
    plat::ControlArray<plat::Label> tuki3;
    plat::ControlArray<plat::Label> ll3;
    plat::Panel3D panel3;
    plat::CommandButton Command1;   // OK, the default button

    // Edit > Copy Values and Edit > Copy.
    void PropSpacingValuesCopy();
    void PropSpacingTableCopy();
    void Command1_Click();

private:
    void Form_Load();
    void SetTexts();
    void LayoutForSpans();
    // The checks and the values; false when a check failed (the load is over then).
    bool FillValues();

    Program& program_;
};

}  // namespace vm
