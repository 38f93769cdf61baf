/*
 * Builds and fills the window with the data of the chosen steel sheet. The constructor places the
 * controls and wires the handlers; texts and values come on load, when Form_Load sets the captions
 * and FillValues checks the inputs and computes. A failed check shows a message and unloads the
 * window before it appears. FillValues also writes the sheet's area into the records of the
 * program's last run. Both copy methods read the captions, so the clipboard holds the rounded
 * numbers on display.
 */
#include "results/tekniset.h"

#include "calc/DesignInputs.h"
#include "calc/SheetProfile.h"
#include "calc/SheetSection.h"
#include "platform/RuntimeError.h"
#include "platform/locale/Format.h"
#include "results/TableWindows.h"
#include "program/Program.h"
#include "program/MainWindows.h"
#include "ui/DesignData.h"
#include "ui/liittolev.h"

#include <optional>

namespace vm {

using plat::MsgIcon;

namespace {

// Panels nested in panels need this upcast: Panel3D2(Panel3D1) would select the copy constructor,
// not the one that takes a parent.
plat::Container& in(plat::ContainerControl& control) { return control; }

constexpr double clientWidthAtDesign = 7425;
constexpr double clientHeightAtDesign = 5385;

void placeText(plat::Label& label, double left, double top, double width)
{
    label.move(left, top, width, 255);
    label.setBackStyle(plat::BackStyle::Transparent);
}

// A row of a group: label (none for a second row of the same label), sub-label
// (none when the label takes the room of both), value box and unit.
void placeRow(double top, plat::Label* label, plat::Label* sub, plat::Label& value, plat::Label* unit,
              const char* unitText)
{
    // The widths end just short of the next column: 120 + 2235 = 2355 before the sub-label at
    // 2400, or 120 + 4620 = 4740 before the value box at 4800 when there is no sub-label.
    if (label)
        placeText(*label, 120, top, sub ? 2235 : 4620);
    if (sub)
        placeText(*sub, 2400, top, 2355);
    PlaceValueBox(value, 4800, top, 855, 255, plat::Alignment::Right);
    if (unit) {
        placeText(*unit, 5760, top, 1395);
        unit->setCaption(unitText);
    }
}

}  // namespace

tekniset::tekniset(Program& program)
    : mnuE(*this),
      Panel3D1(*this), levynimi(in(Panel3D1)),
      Panel3D2(in(Panel3D1)),
      nimText(Panel3D2), Label32(Panel3D2), nimellispaksuus(Panel3D2), Label13(Panel3D2),
      laskText(Panel3D2), Label33(Panel3D2), laskentapaksuus(Panel3D2), Label14(Panel3D2),
      terText(Panel3D2), Label34(Panel3D2), teräsala(Panel3D2), Label15(Panel3D2),
      painText(Panel3D2), paino1(Panel3D2), Label16(Panel3D2),
      vastText(Panel3D2), teräsvastaavuus(Panel3D2), Label30(Panel3D2),
      varmText(Panel3D2), varmuus(Panel3D2),
      Panel3D3(in(Panel3D1)), Panel3D4(in(Panel3D3)),
      jayhText(Panel3D3), Label20(Panel3D3), jäyhyys1(Panel3D3), Label18(Panel3D3),
      Label21(Panel3D3), jäyhyys2(Panel3D3), Label19(Panel3D3),
      momeText(Panel3D3), Label22(Panel3D3), momentti1(Panel3D3), Label24(Panel3D3),
      Label23(Panel3D3), momentti2(Panel3D3), Label25(Panel3D3),
      sallText(Panel3D3), tuki(Panel3D3), Label28(Panel3D3),
      leikkText(Panel3D3), leikkaus(Panel3D3), Label29(Panel3D3),
      Panel3D5(in(Panel3D1)), Command1(Panel3D1),
      program_(program)
{
    setFont(plat::Font{"MS Sans Serif", 8.25, true});
    BuildEditMenu(mnuE, plat::Shortcut::ctrl('A'), plat::Shortcut::ctrl('V'), [this] { SheetDataValuesCopy(); },
                  [this] { SheetDataTableCopy(); });
    setClientSize(clientWidthAtDesign, clientHeightAtDesign);

    Panel3D1.move(0, 0, clientWidthAtDesign, clientHeightAtDesign);
    levynimi.move(120, 120, 7215, 255);
    levynimi.setBevelOuter(plat::Panel3D::Bevel::Inset);

    Panel3D2.move(120, 480, 7215, 1815);
    placeRow(120, &nimText, &Label32, nimellispaksuus, &Label13, "mm");
    placeRow(360, &laskText, &Label33, laskentapaksuus, &Label14, "mm");
    placeRow(600, &terText, &Label34, teräsala, &Label15, "mm^2/m");
    placeRow(840, &painText, nullptr, paino1, &Label16, "kg/m");
    placeRow(1080, &vastText, nullptr, teräsvastaavuus, &Label30, "mm^2/m");
    placeRow(1440, &varmText, nullptr, varmuus, nullptr, nullptr);

    Panel3D3.move(120, 2400, 7215, 2055);
    Panel3D4.move(120, 120, 6975, 255);
    Panel3D4.setBevelOuter(plat::Panel3D::Bevel::Inset);
    placeRow(480, &jayhText, &Label20, jäyhyys1, &Label18, "(mm^4/m)*10E4");
    // A null label marks the second row of the label above, which is stretched further down to 240
    // + 255 = 495 to cover both rows.
    placeRow(720, nullptr, &Label21, jäyhyys2, &Label19, "(mm^4/m)*10E4");
    placeRow(960, &momeText, &Label22, momentti1, &Label24, "kNm/m");
    placeRow(1200, nullptr, &Label23, momentti2, &Label25, "kNm/m");
    // Labels of two rows take the room of both: a long one wraps there.
    for (plat::Label* twoRows : {&jayhText, &momeText})
        twoRows->setHeight(495);
    placeRow(1440, &sallText, nullptr, tuki, &Label28, "kN/m");
    placeRow(1680, &leikkText, nullptr, leikkaus, &Label29, "kN/m");

    Panel3D5.move(1800, 4680, 3495, 615);
    Command1.move(2280, 4800, 2535, 375);
    Command1.setDefault(true);
    Command1.onClick = [this] { Command1_Click(); };

    onLoad = [this] { Form_Load(); };
    // Runs for the OK button and for an abandoned load alike, so the main windows disabled at the
    // start of the load are enabled again either way.
    onUnload = [this](bool&) { EnableMainWindows(program_); };
}

tekniset::~tekniset() = default;

void tekniset::SetTexts()
{
    Program& p = program_;
    setCaption(p.Text(904));
    SetEditMenuTexts(p, mnuE);
    nimText.setCaption(p.Text(401));
    laskText.setCaption(p.Text(402));
    terText.setCaption(p.Text(403));
    painText.setCaption(p.Text(404));
    vastText.setCaption(p.Text(405));
    varmText.setCaption(p.Text(406));
    Label32.setCaption(p.Text(407));
    Label33.setCaption(p.Text(408));
    Label34.setCaption(p.Text(408));
    jayhText.setCaption(p.Text(409));
    momeText.setCaption(p.Text(410));
    sallText.setCaption(p.Text(411));
    leikkText.setCaption(p.Text(412));
    Label20.setCaption(p.Text(413));
    Label22.setCaption(p.Text(413));
    Label21.setCaption(p.Text(414));
    Label23.setCaption(p.Text(414));
    Panel3D4.setCaption(p.Text(415));
    Command1.setCaption(p.Text(416));
}

bool tekniset::FillValues()
{
    Program& p = program_;
    liittolev& main = p.mainWindow.get();
    const calc::DesignFields fields = ReadDesignFields(p);
    const calc::GeneralFields& g = fields.general;
    // The message comes first, then the unload, then false, so that "return fail(...)" leaves
    // FillValues at once. A null focus leaves the focus where it is.
    const auto fail = [&](int offset, plat::Control* focus) {
        ShowTableMessage(p, offset, MsgIcon::Exclamation);
        AbandonTableWindowLoad(p, *this, focus);
        return false;
    };

    const bool profile45 = g.sheetProfile == 0;
    levynimi.setCaption(profile45 ? "Valmora 45" : "Valmora 93");
    try {
        // A text that does not convert throws ConversionError, which ends below in message 1056
        // with no focus, since the handler cannot tell which field it was.
        const double fy = calc::fieldNumber(g.teräslaatu);
        const double t = calc::fieldNumber(g.levypaksuus);
        const double tCore = calc::sheetCoreThickness(t);

        const double gamma = calc::fieldNumber(g.työtuki);
        // The lower limit is excluded and the upper included: 1 is refused, 5 passes. The rail
        // width below includes both of its limits, 40 and 1000.
        if (gamma <= 1 || gamma > 5)
            return fail(1053, &main.työtuki);
        const double rail = calc::fieldNumber(g.tukileveys);
        if (rail < 40 || rail > 1000)
            return fail(1055, &main.tukileveys);

        varmuus.setCaption(plat::numberText(gamma));
        const double area = calc::SheetArea(g.sheetProfile, tCore);
        // The sheet's area also goes into the records, as slot 0 of the last run's sheet areas.
        p.lastRun.records.results.sheetArea[0] = area;
        // The bar area that carries the same force as the sheet: yield strength over 1.1 times
        // sheet area, divided by bar strength over its factor. With fy 350, area 1000, barStrength
        // 500 and barFactor 1.1 that is 318181.8 / 454.55 = 700.
        const double barStrength = calc::fieldNumber(g.lisäteräs);
        const double barFactor = calc::fieldNumber(g.lisäteräsvarmuus);
        const double equivalent =
            plat::checkedDiv(plat::checked(fy / 1.1 * area), plat::checkedDiv(barStrength, barFactor));
        teräsvastaavuus.setCaption(plat::format(equivalent, "######"));
        nimellispaksuus.setCaption(g.levypaksuus);
        laskentapaksuus.setCaption(plat::formatFixed(tCore));
        teräsala.setCaption(plat::format(area, "#####"));
        paino1.setCaption(plat::formatFixed(10 * t));

        // Takes the nominal t, whereas SheetArea above takes tCore. It also uses rail and gamma,
        // so it has to follow their range checks.
        const calc::SheetSectionValues values = calc::CastingSheetValues(g.sheetProfile, t, fy, rail, gamma);
        // Within a pair the slots lie four apart: 4 and 8 for jäyhyys, 2 and 6 for momentti. A
        // wrong index would put a plausible number into the wrong box without any error.
        const std::pair<plat::Label*, int> slots[] = {{&jäyhyys1, 4},  {&jäyhyys2, 8}, {&momentti1, 2},
                                                      {&momentti2, 6}, {&tuki, 10},    {&leikkaus, 12}};
        for (const auto& [box, slot] : slots)
            box->setCaption(plat::format(values[slot], "###.00"));
    } catch (const calc::ConversionError&) {
        return fail(1056, nullptr);
    } catch (const plat::RuntimeError&) {
        // A runtime error in the arithmetic ends like a bad text. Captions already set are never
        // seen, as the window is unloaded, but an area already stored in the records stays there.
        return fail(1056, nullptr);
    }
    return true;
}

void tekniset::Form_Load()
{
    Program& p = program_;
    BeginTableWindowLoad(p, *this);
    SetTexts();
    // After a failure the pointers are already reset and the window is unloaded, so nothing more
    // may be done to it here.
    if (!FillValues())
        return;
    SetTableWindowPointers(p, plat::MousePointer::Default);
}

void tekniset::Command1_Click() { CloseTableWindow(program_, *this); }

// One caption per line in the order of the window's rows, with no line end after the last.
void tekniset::SheetDataValuesCopy()
{
    std::vector<std::string> lines;
    for (plat::Label* box : {&nimellispaksuus, &laskentapaksuus, &teräsala, &paino1, &teräsvastaavuus, &varmuus,
                             &jäyhyys1, &jäyhyys2, &momentti1, &momentti2, &tuki, &leikkaus})
        lines.push_back(box->caption());
    program_.services.clipboard().setText(JoinLines(lines, false));
}

// The units are repeated here as literals, so a unit changed in the constructor has to be changed
// here too.
void tekniset::SheetDataTableCopy()
{
    const std::string inertia = "(mm^4/m)*10E4";
    // The first six rows hold the value in the second cell, the last six in the third. The single
    // blank stands in for the missing sub-label, so that tuki and leikkaus line up with the rows
    // above them.
    const std::vector<std::string> lines = {
        JoinCells({nimText.caption(), nimellispaksuus.caption(), "mm"}),
        JoinCells({laskText.caption(), laskentapaksuus.caption(), "mm"}),
        JoinCells({terText.caption(), teräsala.caption(), "mm^2/m"}),
        JoinCells({painText.caption(), paino1.caption(), "kg/m"}),
        JoinCells({vastText.caption(), teräsvastaavuus.caption(), "mm^2/m"}),
        JoinCells({varmText.caption(), varmuus.caption()}),
        JoinCells({jayhText.caption(), Label20.caption(), jäyhyys1.caption(), inertia}),
        JoinCells({jayhText.caption(), Label21.caption(), jäyhyys2.caption(), inertia}),
        JoinCells({momeText.caption(), Label22.caption(), momentti1.caption(), "kNm/m"}),
        JoinCells({momeText.caption(), Label23.caption(), momentti2.caption(), "kNm/m"}),
        JoinCells({sallText.caption(), " ", tuki.caption(), "kN/m"}),
        JoinCells({leikkText.caption(), " ", leikkaus.caption(), "kN/m"}),
    };
    program_.services.clipboard().setText(JoinLines(lines, false));
}

}  // namespace vm
