/*
 * Builds the about box with pictures drawn in code, and keeps input away from the windows beneath
 * whichever one is on top. Loading the box disables the main windows and unloading it enables
 * them. The small dialogs repeat the pattern one level up: their load and unload call the two
 * functions at the end, which disable and enable the box itself.
 */
#include "ui/aboutFrm.h"

#include "program/Program.h"
#include "program/MainWindows.h"
#include "ui/laitteisto.h"
#include "ui/manifold.h"
#include "ui/osoite.h"

namespace vm {

using plat::Colour;
using plat::Picture;

namespace {

// Hands a panel on as a plat::Container reference, the type under which Picture1 is given its
// parent.
plat::Container& in(plat::ContainerControl& control) { return control; }

// The outline colour shared by the three button pictures.
constexpr Colour dark = Colour(64, 64, 64);

// Button picture: a computer with its screen and keyboard.
Picture computerPicture()
{
    Picture p(32, 30, Colour(192, 192, 192));
    p.setTransparent(true);
    p.rectangle(4, 1, 24, 18, dark, Colour(224, 224, 224));
    p.rectangle(7, 4, 18, 12, dark, Colour(0, 0, 128));
    p.line(9, 7, 16, 7, Colour(0, 255, 255));
    p.line(9, 10, 20, 10, Colour(0, 255, 255));
    p.rectangle(12, 19, 8, 3, dark, Colour(160, 160, 160));
    p.rectangle(2, 23, 28, 6, dark, Colour(224, 224, 224));
    // Six keys at x = 5, 9, 13, 17, 21 and 25, which keeps the row inside the keyboard drawn from
    // x = 2 to 30.
    for (int x = 5; x < 28; x += 4)
        p.line(x, 26, x + 2, 26, dark);
    return p;
}

// Button picture: an address card.
Picture cardPicture()
{
    Picture p(32, 30, Colour(192, 192, 192));
    p.setTransparent(true);
    p.rectangle(1, 4, 30, 22, dark, Colour(255, 255, 224));
    p.rectangle(4, 8, 8, 10, Colour(0, 0, 128), Colour(128, 160, 224));
    p.ellipse(6, 9, 4, 4, Colour(0, 0, 128), Colour(255, 224, 192));
    p.line(15, 9, 28, 9, Colour(128, 0, 0), 2);
    p.line(15, 14, 27, 14, dark);
    p.line(15, 18, 27, 18, dark);
    p.line(4, 22, 27, 22, dark);
    return p;
}

// Button picture: a programmer's page of code with a pen.
Picture creditsPicture()
{
    Picture p(32, 30, Colour(192, 192, 192));
    p.setTransparent(true);
    p.rectangle(3, 1, 20, 27, dark, Colour::white());
    const Colour ink[4] = {Colour(0, 0, 160), Colour(0, 128, 0), Colour(0, 0, 160), Colour(128, 0, 0)};
    const int indent[4] = {0, 3, 3, 0};
    // Four lines of code, 5 apart at y = 6, 11, 16 and 21. The middle two start at x = 9 instead
    // of 6, like an indented block, and all end at 19, inside the page.
    for (int i = 0; i < 4; ++i)
        p.line(6 + indent[i], 6 + 5 * i, 19, 6 + 5 * i, ink[i]);
    p.polygon({{20, 26}, {29, 11}, {31, 13}, {22, 28}}, Colour(128, 0, 0), Colour(224, 160, 0));
    return p;
}

// The programmer's logo: a row of growing bars beside the team's name.
Picture logoPicture()
{
    Picture p(169, 25, Colour(192, 192, 192));
    p.setTransparent(true);
    const Colour bars[4] = {Colour(0, 64, 160), Colour(0, 112, 192), Colour(0, 160, 208), Colour(192, 0, 0)};
    // Each bar starts 4 higher and is 4 taller than the one before, so all stand on the same base:
    // 19 + 4 = 23 for the first, 7 + 16 = 23 for the last. The last one ends at x = 28, clear of
    // the text at 34.
    for (int i = 0; i < 4; ++i)
        p.rectangle(2 + 7 * i, 19 - 4 * i, 5, 4 + 4 * i, bars[i], bars[i]);
    p.text(34, 4, "Valmora team", plat::Font{"Times New Roman", 12, true, true}, Colour(0, 64, 160));
    return p;
}

}  // namespace

// A panel must exist before the controls placed in it, so the class declares each panel ahead of
// its contents; members are built in that order. Captions that depend on the language are left to
// Form_Load.
aboutFrm::aboutFrm(Program& program)
    : Panel3D1(*this), Label1(Panel3D1), Label2(Panel3D1),
      Panel3D2(*this), Label3(Panel3D2), Label4(Panel3D2), Label5(Panel3D2), Label6(Panel3D2), Picture1(in(Panel3D2)),
      Command3D1(Panel3D2), Command3D2(Panel3D2), Command3D3(Panel3D2),
      Panel3D3(*this), Command1(Panel3D3),
      program_(program)
{
    setClientSize(4905, 3180);
    // Without a close box the user leaves through OK.
    setCloseBox(false);

    Panel3D1.move(120, 0, 4695, 855);
    Label1.move(60, 60, 4575, 450);
    Label1.setAlignment(plat::Alignment::Centre);
    Label1.setBackStyle(plat::BackStyle::Transparent);
    Label1.setForeColour(Colour(255, 0, 0));
    Label1.setFont(plat::Font{"Times New Roman", 18, true});
    Label1.setCaption("Valmora");
    Label2.move(60, 540, 4575, 255);
    Label2.setAlignment(plat::Alignment::Centre);
    Label2.setBackStyle(plat::BackStyle::Transparent);

    // The panels overlap by 15 so that their edges meet without a gap: the first ends at 855 and
    // this one starts at 840; it ends at 2655 and the button panel starts at 2640.
    Panel3D2.move(120, 840, 4695, 1815);
    Label3.move(120, 120, 3720, 375);
    Label3.setFontBold(true);
    Label3.setFontSize(9.75);
    Label4.move(120, 600, 3720, 255);
    Label5.move(120, 840, 3720, 255);
    Label6.move(120, 1080, 3720, 255);
    for (plat::Label* label : {&Label3, &Label4, &Label5, &Label6})
        label->setBackStyle(plat::BackStyle::Transparent);
    Picture1.move(80, 1320, 2535, 375);
    Picture1.setBorderStyle(plat::BorderStyle::None);
    Picture1.setPicture(logoPicture());
    // The three picture buttons are stacked with the same overlap of 15, at 0, 600 and 1200, and
    // end at 1815, the full height of the panel. The labels stop at 3840, left of the buttons.
    Command3D1.move(3960, 0, 680, 615);
    Command3D1.setPicture(computerPicture());
    Command3D2.move(3960, 600, 680, 615);
    Command3D2.setPicture(cardPicture());
    Command3D3.move(3960, 1200, 680, 615);
    Command3D3.setPicture(creditsPicture());

    Panel3D3.move(120, 2640, 4695, 495);
    Command1.move(1740, 60, 1215, 375);
    Command1.setCaption("Ok");
    Command1.setDefault(true);

    Command1.onClick = [this] { Command1_Click(); };
    Command3D1.onClick = [this] { Command3D1_Click(); };
    Command3D2.onClick = [this] { Command3D2_Click(); };
    Command3D3.onClick = [this] { Command3D3_Click(); };
    onLoad = [this] { Form_Load(); };
    // However the box goes, the main windows take input again.
    onUnload = [this](bool&) { EnableMainWindows(program_); };
}

aboutFrm::~aboutFrm() = default;

void aboutFrm::Form_Load()
{
    Program& p = program_;
    // Paired with the onUnload handler, which gives the input back.
    DisableMainWindows(p);
    setCaption(p.Text(907));
    Label2.setCaption(p.Text(875));
    Label3.setCaption(p.Text(876));
    Label4.setCaption(p.Text(877));
    Label5.setCaption(p.Text(878));
    Label6.setCaption(p.Text(879));
    // The box opens with the focus on OK, so that Enter closes it; the
    // picture buttons come first in the order of the controls.
    Command1.setFocus();
}

void aboutFrm::Command1_Click()
{
    hide();
    // Unloading runs the onUnload handler, so the main windows are enabled here too without a call
    // of their own.
    unload();
}

// These handlers just show the dialog. Disabling the box and placing the dialog over it is left to
// the dialog's own load, as in laitteisto::Form_Load.
void aboutFrm::Command3D1_Click() { program_.requirementsDialog.show(); }
void aboutFrm::Command3D2_Click() { program_.addressCard.show(); }
void aboutFrm::Command3D3_Click() { program_.creditsDialog.show(); }

void OpenOverAboutBox(Program& program, plat::Form& dialog, double offset)
{
    aboutFrm* box = program.aboutBox.ifLoaded();
    // With no about box loaded there is nothing to disable or to align with, and the dialog stays
    // where it is.
    if (!box)
        return;
    box->setEnabled(false);
    // An offset of 0, as laitteisto passes, puts the two top-left corners on each other; a
    // positive one moves the dialog right and down.
    dialog.move(box->left() + offset, box->top() + offset);
}

void CloseOverAboutBox(Program& program)
{
    // ifLoaded gives null once the box has gone, and then nothing needs enabling.
    if (aboutFrm* box = program.aboutBox.ifLoaded())
        box->setEnabled(true);
}

}  // namespace vm
