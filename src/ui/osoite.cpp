/*
 * Builds the address card and ties it to the about box: loading calls OpenOverAboutBox and
 * unloading calls CloseOverAboutBox, so the pair must stay together.
 */
#include "ui/osoite.h"

#include "program/Program.h"
#include "ui/aboutFrm.h"

namespace vm {

osoite::osoite(Program& program)
    : Label1(*this), Label2(*this), Label3(*this), Label4(*this), Label5(*this), Command1(*this), program_(program)
{
    setClientSize(3420, 1980);
    setCloseBox(false);

    Label1.move(120, 120, 3180, 360);
    Label1.setFont(plat::Font{"MS Sans Serif", 12, true});
    Label1.setCaption("Valmora Oy");
    const char* lines[4] = {"Product support", "Esimerkkikatu 1 A", "00100 Helsinki", "Tel. +358 00 000 0000"};
    plat::Label* labels[4] = {&Label2, &Label3, &Label4, &Label5};
    // The four lines follow one another 240 apart, with tops at 540, 780, 1020 and 1260; texts and
    // labels are matched by index, so both arrays must keep the same order.
    for (int i = 0; i < 4; ++i) {
        labels[i]->move(120, 540 + 240 * i, 3180, 255);
        labels[i]->setCaption(lines[i]);
    }

    Command1.move(2280, 1500, 1020, 375);
    Command1.setCaption("Ok");
    // Makes Ok the default button; the window has no close box.
    Command1.setDefault(true);

    Command1.onClick = [this] { Command1_Click(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { CloseOverAboutBox(program_); };
}

osoite::~osoite() = default;

void osoite::Form_Load()
{
    OpenOverAboutBox(program_, *this, 300);
    setCaption(program_.Text(461));
}

void osoite::Command1_Click()
{
    hide();
    unload();
}

}  // namespace vm
