/*
 * Builds the small credits window and ties it to the about box: loading calls OpenOverAboutBox and
 * unloading calls CloseOverAboutBox, so the two calls must stay paired.
 */
#include "ui/manifold.h"

#include "program/Program.h"
#include "ui/aboutFrm.h"

namespace vm {

manifold::manifold(Program& program) : Label1(*this), Picture1(*this), Command1(*this), program_(program)
{
    setClientSize(3975, 1530);
    // With no close box, the Ok button is the window's own way out.
    setCloseBox(false);
    setCaption("Valmora");

    Label1.move(120, 120, 3735, 495);
    Label1.setCaption("Programming: the Valmora team, Valmora Oy");
    Picture1.move(120, 720, 1455, 615);
    Picture1.setBorderStyle(plat::BorderStyle::None);

    Command1.move(2835, 960, 1020, 375);
    Command1.setCaption("Ok");

    Command1.onClick = [this] { Command1_Click(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { CloseOverAboutBox(program_); };
}

manifold::~manifold() = default;

void manifold::Form_Load() { OpenOverAboutBox(program_, *this, 0); }

void manifold::Command1_Click()
{
    hide();
    unload();
}

}  // namespace vm
