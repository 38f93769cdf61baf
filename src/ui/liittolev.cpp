/*
 * Runs the main window, where the general design data is entered, and performs the program's
 * start-up. The constructor places the controls and connects their events, with no text that
 * depends on the language. Form_Load then settles the language, fills in the captions and menus,
 * restores the window places, starts a new project and shows the span window. Clicks on the span
 * count and sheet profile go into Program, keeping the former value beside the new one, and the
 * span window's layout or lists are redone from there.
 */
#include "ui/liittolev.h"

#include "data/ChoiceLists.h"
#include "ui/DesignData.h"
#include "ui/NewProject.h"
#include "data/Texts.h"
#include "files/Settings.h"
#include "ui/LayoutSpanWindow.h"
#include "ui/Menus.h"
#include "program/Program.h"
#include "ui/Shell.h"
#include "ui/mitoitus.h"

namespace vm {

using plat::ComboBox;

namespace {

// A control as the container of the controls placed in it.
plat::Container& in(plat::ContainerControl& control) { return control; }

// A group: a raised panel with its header panel across the top.
void placeGroup(plat::Panel3D& group, plat::Panel3D& header, double left, double top, double width,
                double height)
{
    // The header is placed relative to the group and leaves 45 free at each side: a group 2295
    // wide gets a header of 2205.
    group.move(left, top, width, height);
    header.move(45, 45, width - 90, 255);
    header.setBevelOuter(plat::Panel3D::Bevel::Inset);
}

// A titled frame holding one field and its unit label.
void placeField(plat::Frame& frame, double top, double height, plat::Control& field, double fieldWidth,
                plat::Label* unit, const char* unitText)
{
    // The frame's 2055 plus a margin of 120 on each side makes up the 2295 of a group. The field's
    // position counts from the frame.
    frame.move(120, top, 2055, height);
    field.move(120, 225, fieldWidth, 315);
    // A field without a unit passes null for both the label and its text. Otherwise the label
    // starts 90 after the field and takes the rest: a field 1095 wide gives a left of 1305 and a
    // width of 660, ending at 1965, 90 short of the frame's edge.
    if (unit) {
        unit->move(120 + fieldWidth + 90, 270, 2055 - fieldWidth - 300, 255);
        unit->setCaption(unitText);
    }
}

// A label and its text box side by side on a panel.
void placeLabelled(plat::Label& label, plat::TextBox& box, double top)
{
    // The label is 255 high and the box 315, so lowering the label by 30, half the difference,
    // puts both on one centre line.
    label.move(120, top + 30, 1335, 255);
    box.move(1500, top, 675, 315);
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list, so a
// parent must be declared before its children. The same holds for betonilaatu and betonilaatuUnit:
// Frame3D3.add(0) in the first creates the frame that Frame3D3(0) looks up in the second.
liittolev::liittolev(Program& program)
    : Panel3D2(*this),
      Panel3D8(*this), Panel3D9(in(Panel3D8)), liittolevy(Panel3D8), Frame3D2(in(Panel3D8)),
      levypaksuus(Frame3D2, ComboBox::Style::List), levypaksuusUnit(Frame3D2), Frame3D1(in(Panel3D8)),
      teräslaatu(Frame3D1, ComboBox::Style::List), teräslaatuUnit(Frame3D1),
      Panel3D4(*this), Panel3D5(in(Panel3D4)), Frame3D4(in(Panel3D4)), lisäteräs(Frame3D4), lisäteräsUnit(Frame3D4),
      Frame3D11(in(Panel3D4)), lisäteräsvarmuus(Frame3D11),
      SSPanel1(*this), SSPanel2(in(SSPanel1)), laattakaistanleveys(SSPanel1), laattakaistanleveysUnit(SSPanel1),
      Panel3D6(*this), Panel3D7(in(Panel3D6)), Frame3D3(in(Panel3D6)), betonilaatu(Frame3D3.add(0), ComboBox::Style::List),
      betonilaatuUnit(Frame3D3(0)), Frame3D10(in(Panel3D6)), betoninvarmuus(Frame3D10),
      suhteellinenkosteus(in(Panel3D6)), suhtkosteus(suhteellinenkosteus, ComboBox::Style::List),
      suhtkosteusUnit(suhteellinenkosteus), Ikakuomitettaessa(in(Panel3D6)), Ikäkuormitettaessa(Ikakuomitettaessa),
      Label12(Ikakuomitettaessa), Frame1(in(Panel3D6)), maaritaviruma(Frame1), Frame3D7(in(Frame1)), viruma(Frame3D7),
      Frame3D8(in(Frame1)), kutistuma(Frame3D8), kutistumaUnit(Frame3D8),
      Panel3D1(*this), Panel3D10(in(Panel3D1)), Label4(Panel3D1), omapainovarmuus(Panel3D1), Label5(Panel3D1),
      hyötyvarmuus(Panel3D1), Label8(Panel3D1), palovarmuus(Panel3D1),
      SSPanel3(*this), SSPanel4(in(SSPanel3)), Label13(SSPanel3), Tartuntavarmuus(SSPanel3),
      Panel3D13(*this), Panel3D16(in(Panel3D13)), Frame3D9(in(Panel3D13)), tukileveys(Frame3D9), tukileveysUnit(Frame3D9),
      Frame3D6(in(Panel3D13)), työtuki(Frame3D6, ComboBox::Style::Editable), Frame3D5(in(Panel3D13)),
      tukitaipuma(Frame3D5, ComboBox::Style::Editable), tukitaipumaUnit(Frame3D5),
      Panel3D14(*this), Panel3D15(in(Panel3D14)), aukkoja(Panel3D14),
      Panel3D3(*this), Command2(Panel3D3), Command1(Panel3D3),
      program_(program)
{
    // The program's one entry in the taskbar and the task switcher; the other
    // windows have none and stand above it.
    setShowInTaskbar(true);
    // Three columns of groups, each 2295 wide, start at 120, 2520 and 4920. The last ends at 7215,
    // which leaves the same margin of 120 at the right as at the left.
    setClientSize(7335, 6225);

    Panel3D2.move(0, 0, 7335, 285);

    // Composite sheet.
    placeGroup(Panel3D8, Panel3D9, 120, 240, 2295, 2055);
    // The index given to add is the value that liittolevy_Click stores as sheetProfile, so 0
    // stands for 45 and 1 for 93. The second button starts hidden.
    liittolevy.add(0).move(240, 390, 900, 255);
    liittolevy(0).setCaption("45");
    liittolevy.add(1).move(1200, 390, 900, 255);
    liittolevy(1).setCaption("93");
    liittolevy(1).setVisible(false);
    placeField(Frame3D2, 720, 600, levypaksuus, 1095, &levypaksuusUnit, "mm");
    placeField(Frame3D1, 1380, 600, teräslaatu, 1095, &teräslaatuUnit, "N/mm^2");

    // Additional reinforcement.
    placeGroup(Panel3D4, Panel3D5, 120, 2400, 2295, 1695);
    placeField(Frame3D4, 390, 600, lisäteräs, 1095, &lisäteräsUnit, "N/mm^2");
    placeField(Frame3D11, 1050, 600, lisäteräsvarmuus, 1095, nullptr, nullptr);
    lisäteräsvarmuus.setMaxLength(6);

    // Width of the calculated strip.
    placeGroup(SSPanel1, SSPanel2, 120, 4080, 2295, 735);
    // A fixed caption made to look like a field: border, right alignment and window background
    // match the text boxes around it.
    laattakaistanleveys.move(240, 375, 1095, 285);
    laattakaistanleveys.setBorderStyle(plat::BorderStyle::Single);
    laattakaistanleveys.setAlignment(plat::Alignment::Right);
    laattakaistanleveys.setBackColour(plat::Colour::windowBackground());
    laattakaistanleveys.setCaption(" 1000");
    laattakaistanleveysUnit.move(1425, 405, 600, 255);
    laattakaistanleveysUnit.setCaption("mm");

    // Concrete.
    placeGroup(Panel3D6, Panel3D7, 2520, 240, 2295, 4575);
    placeField(Frame3D3(0), 390, 570, betonilaatu, 1095, &betonilaatuUnit, "N/mm^2");
    placeField(Frame3D10, 1020, 570, betoninvarmuus, 1095, nullptr, nullptr);
    betoninvarmuus.setMaxLength(6);
    placeField(suhteellinenkosteus, 1650, 570, suhtkosteus, 1095, &suhtkosteusUnit, "%");
    // The unit is left empty here because it is a word in the program's language; SetTexts fills
    // it in.
    placeField(Ikakuomitettaessa, 2280, 570, Ikäkuormitettaessa, 1095, &Label12, "");
    Ikäkuormitettaessa.setMaxLength(6);
    // Holds a check box and two inner frames, which placeField cannot lay out, so they are placed
    // by hand. Their positions count from Frame1, and those of the text boxes from the inner
    // frames.
    Frame1.move(120, 2910, 2055, 1590);
    maaritaviruma.move(120, 225, 1815, 255);
    Frame3D7.move(120, 495, 1815, 525);
    viruma.move(120, 225, 1095, 255);
    viruma.setMaxLength(8);
    Frame3D8.move(120, 1035, 1815, 525);
    kutistuma.move(120, 225, 1095, 255);
    kutistuma.setMaxLength(8);
    kutistumaUnit.move(1305, 255, 450, 255);
    kutistumaUnit.setCaption("‰");

    // Partial safety factors of loads.
    placeGroup(Panel3D1, Panel3D10, 4920, 240, 2295, 1605);
    placeLabelled(Label4, omapainovarmuus, 390);
    placeLabelled(Label5, hyötyvarmuus, 780);
    placeLabelled(Label8, palovarmuus, 1170);

    // Bond resistance.
    placeGroup(SSPanel3, SSPanel4, 4920, 1905, 2295, 705);
    placeLabelled(Label13, Tartuntavarmuus, 360);

    // Propping for casting.
    placeGroup(Panel3D13, Panel3D16, 4920, 2640, 2295, 2190);
    placeField(Frame3D9, 390, 555, tukileveys, 1095, &tukileveysUnit, "mm");
    placeField(Frame3D6, 990, 555, työtuki, 1095, nullptr, nullptr);
    placeField(Frame3D5, 1590, 555, tukitaipuma, 1095, &tukitaipumaUnit, "L/a");

    // Number of spans.
    placeGroup(Panel3D14, Panel3D15, 120, 4920, 7095, 735);
    const double optionLeft[4] = {120, 1800, 3480, 5400};
    // The handler captures i by value: each button needs its own index, and i no longer exists
    // when a click comes.
    for (int i = 0; i < 4; ++i) {
        plat::OptionButton& option = aukkoja.add(i);
        option.move(optionLeft[i], 390, 1575, 255);
        option.onClick = [this, i] { aukkoja_Click(i); };
    }

    // Buttons.
    Panel3D3.move(120, 5640, 7095, 495);
    Command2.move(960, 60, 2175, 375);
    Command2.setCancel(true);
    Command1.move(3960, 60, 2175, 375);

    for (int i = 0; i < 2; ++i)
        liittolevy(i).onClick = [this, i] { liittolevy_Click(i); };
    maaritaviruma.onClick = [this] { maaritaviruma_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { MainWindowUnload(program_); };
}

liittolev::~liittolev() = default;

// Needs languageBase to be settled first, so Form_Load calls it after reading and checking the
// language. Units such as mm and N/mm^2 are the same in every language and stay as the constructor
// set them.
void liittolev::SetTexts()
{
    Program& p = program_;
    Panel3D2.setCaption(p.Text(800));
    Panel3D9.setCaption(p.Text(801));
    Frame3D2.setCaption(p.Text(802));
    Frame3D1.setCaption(p.Text(804));
    Panel3D5.setCaption(p.Text(803));
    // The sheet's steel grade and that of the additional reinforcement share text 804.
    Frame3D4.setCaption(p.Text(804));
    Frame3D11.setCaption(p.Text(805));
    SSPanel2.setCaption(p.Text(806));
    Panel3D7.setCaption(p.Text(807));
    Frame3D3(0).setCaption(p.Text(808));
    Frame3D10.setCaption(p.Text(809));
    suhteellinenkosteus.setCaption(p.Text(810));
    Ikakuomitettaessa.setCaption(p.Text(811));
    Label12.setCaption(p.Text(831));
    Frame1.setCaption(p.Text(812));
    maaritaviruma.setCaption(p.Text(813));
    Frame3D7.setCaption(p.Text(814));
    Frame3D8.setCaption(p.Text(815));
    Panel3D10.setCaption(p.Text(816));
    Label4.setCaption(p.Text(817));
    Label5.setCaption(p.Text(818));
    Label8.setCaption(p.Text(819));
    SSPanel4.setCaption(p.Text(1832));
    Label13.setCaption(p.Text(1833));
    Panel3D16.setCaption(p.Text(820));
    Frame3D9.setCaption(p.Text(821));
    Frame3D6.setCaption(p.Text(822));
    Frame3D5.setCaption(p.Text(823));
    Panel3D15.setCaption(p.Text(824));
    // Texts 825 to 828 belong to one to four spans in that order, so the four numbers must stay
    // consecutive.
    for (int i = 0; i < 4; ++i)
        aukkoja(i).setCaption(p.Text(825 + i));
    Command2.setCaption(p.Text(829));
    Command1.setCaption(p.Text(830));
}

// The start-up: the program's first window loads.
void liittolev::Form_Load()
{
    Program& p = program_;
    // A language without a block of its own (a hand-edited settings file)
    // starts in English.
    p.languageBase = files::ReadLanguageSetting();
    // The check comes before the first call of Text, which every caption below depends on.
    if (!IsLanguageBase(p.languageBase))
        p.languageBase = 5;
    p.reloadingWindows = 0;
    setCaption(p.Text(901));
    SetTexts();
    BuildMainWindowMenus(*this);
    // The window keeps its designed client area below the menu bar.
    setClientSize(7335, 6225);

    // The span window is placed and filled by NewProject before it is shown, so it first appears
    // finished and in its stored place.
    mitoitus& spans = p.spanWindow.get();

    short left = 0, top = 0;
    // Places are stored under the numbers SaveSettings uses: 0 for this window, 1 for the span
    // window.
    files::ReadWindowPosition(0, left, top);
    move(left, top);
    files::ReadWindowPosition(1, left, top);
    spans.move(left, top);

    NewProject(p);
    p.spanWindow->show();
    // The start-up leaves the flag at 0 even when ReloadMainWindows set it to 1 before showing
    // this window.
    p.reloadingWindows = 0;
}

void liittolev::aukkoja_Click(int index)
{
    Program& p = program_;
    // Button indexes run from 0 to 3 and span counts from 1 to 4.
    const short count = static_cast<short>(index + 1);
    // A click on the count already chosen must stop here, or previousSpanCount would be
    // overwritten with the current count and the former one lost.
    if (count == p.spanCount)
        return;
    // The old values are kept before the new count is stored. Going from 2 spans to 3 leaves
    // previousSpanCount at 2 and spanCount at 3, while both profile values are equal because the
    // sheet has not changed.
    p.previousSpanCount = p.spanCount;
    p.previousSheetProfile = p.sheetProfile;
    p.spanCount = count;
    LayoutSpanWindow(p);
    FillProfileLists(p);
}

void liittolev::liittolevy_Click(int index)
{
    Program& p = program_;
    // Unlike the span count, a repeated click is not filtered out: it makes both profile values
    // equal and fills the lists again. A change from 0 to 1 leaves 0 in previousSheetProfile.
    p.previousSheetProfile = p.sheetProfile;
    p.sheetProfile = static_cast<short>(index);
    FillProfileLists(p);
}

// Also called directly by ApplyCreepOption, so it works from the box's present value and not from
// the fact of a click. Any value but 1 disables the two fields.
void liittolev::maaritaviruma_Click()
{
    const bool on = maaritaviruma.value() == 1;
    // The colours are borrowed from controls that already have the right look: a text box open for
    // typing, and a group header for the greyed state.
    const plat::Colour colour = on ? lisäteräs.backColour() : Panel3D9.backColour();
    for (plat::TextBox* box : {&viruma, &kutistuma}) {
        box->setEnabled(on);
        box->setBackColour(colour);
    }
}

void liittolev::Command1_Click()
{
    // Moves on to the span data; this window stays open behind it.
    program_.spanWindow->setFocus();
}

void liittolev::Command2_Click()
{
    // The settings are read from the fields of both windows, so ExitProgram has to run while they
    // are still loaded.
    ExitProgram(program_);
}

}  // namespace vm
