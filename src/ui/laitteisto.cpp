#include "ui/laitteisto.h"

#include "program/Program.h"
#include "ui/aboutFrm.h"

namespace vm {

laitteisto::laitteisto(Program& program)
    : Label1(*this), Label2(*this), Label3(*this), Label4(*this), Label5(*this), Label6(*this), Label7(*this),
      Label8(*this), Command1(*this), program_(program)
{
    setClientSize(4695, 1545);
    setCloseBox(false);

    // Names at the left, values beside them. The operating system's row is
    // two lines high: its name takes the first line whole (the name is a
    // single long word in some languages) and its value stands in the second.
    struct Row {
        plat::Label& name;
        plat::Label& value;
        double top;
        double valueTop;
        double nameWidth;
    };
    const Row rows[4] = {{Label1, Label2, 120, 120, 1035},
                         {Label3, Label4, 480, 720, 3420},
                         {Label5, Label6, 960, 960, 1035},
                         {Label7, Label8, 1200, 1200, 1035}};
    for (const Row& row : rows) {
        row.name.move(240, row.top, row.nameWidth, 255);
        row.value.move(1320, row.valueTop, 2340, 255);
    }
    Label6.setCaption("256 MB (1GB with Vista)");

    Command1.move(3720, 120, 855, 375);
    Command1.setCaption("Ok");
    Command1.setDefault(true);

    Command1.onClick = [this] { Command1_Click(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { CloseOverAboutBox(program_); };
}

laitteisto::~laitteisto() = default;

void laitteisto::Form_Load()
{
    Program& p = program_;
    OpenOverAboutBox(p, *this, 0);
    setCaption(p.Text(908));
    Label1.setCaption(p.Text(480));
    Label2.setCaption(p.Text(481));
    Label3.setCaption(p.Text(482));
    Label4.setCaption(p.Text(483));
    Label5.setCaption(p.Text(484));
    Label7.setCaption(p.Text(485));
    Label8.setCaption(p.Text(486));
}

void laitteisto::Command1_Click()
{
    hide();
    unload();
}

}  // namespace vm
