/*
 * Shows the slab thickness of each span with three results of ComputePropSpacing below it. The
 * constructor builds all four span columns; on load LayoutForSpans fits the window to the current
 * span count, and FillValues checks three inputs in turn and then fills the columns. A failed
 * check unloads the window before it is shown, and Form_Load then just returns. The copy methods
 * read the captions back, so the clipboard matches the display.
 */
#include "results/tuenta.h"

#include "calc/InputCheck.h"
#include "calc/PropSpacing.h"
#include "calc/SheetProfile.h"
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

// Parent panels go through this upcast, since handing a Panel3D straight to a Panel3D constructor
// would choose the copy constructor.
plat::Container& in(plat::ContainerControl& control) { return control; }

constexpr double clientWidthAtDesign = 8415;
constexpr double clientHeightAtDesign = 4050;
// One step holds a value box and its unit: the first box runs from 3000 to 3735, its unit from
// 3840 to 4290, and the next box starts at 4320.
constexpr double columnStep = 1320;
constexpr double rowTops[4] = {1800, 2160, 2520, 2880};

void placeText(plat::Label& label, double left, double top, double width)
{
    label.move(left, top, width, 255);
    label.setBackStyle(plat::BackStyle::Transparent);
}

void placeValue(plat::Label& box, double left, double top)
{
    PlaceValueBox(box, left, top, 735, 255, plat::Alignment::Right);
}

void placeUnit(plat::Label& unit, double left, double top, const char* text)
{
    placeText(unit, left, top, 450);
    unit.setCaption(text);
}

// The row label, its second label, the value of each span and its unit.
void placeRow(plat::Label& label, plat::Label& second, plat::ControlArray<plat::Label>& values,
              plat::ControlArray<plat::Label>& units, double top)
{
    placeText(label, 120, top, 1425);
    placeText(second, 1560, top, 1425);
    // All four columns are created whatever the span count, so later code may index 0 to 3 in each
    // array, but not beyond.
    for (int j = 0; j < 4; ++j) {
        placeValue(values.add(j), 3000 + columnStep * j, top);
        placeUnit(units.add(j), 3840 + columnStep * j, top, "mm");
    }
}

// The captions of span cells 0 to n - 1.
std::vector<std::string> cellsOf(plat::ControlArray<plat::Label>& cells, int n)
{
    std::vector<std::string> out;
    for (int j = 0; j < n; ++j)
        out.push_back(cells(j).caption());
    return out;
}

// The leading cells followed by the span cells.
std::vector<std::string> row(std::vector<std::string> lead, const std::vector<std::string>& cells)
{
    lead.insert(lead.end(), cells.begin(), cells.end());
    return lead;
}

}  // namespace

tuenta::tuenta(Program& program)
    : mnuE(*this),
      panel1(*this), panel2(in(panel1)),
      Label10(panel1), leveys(panel1), Label9(panel1),
      Label11(panel1), taipuma(panel1), Label13(panel1),
      Label12(panel1), varmuus(panel1),
      panel4(in(panel1)), JP(panel4),
      Label1(panel1), Label14(panel1), laatta(panel1), ll0(panel1),
      Label2(panel1), Label5(panel1), tuki1(panel1), ll1(panel1),
      Label3(panel1), Label6(panel1), tuki2(panel1), ll2(panel1),
      Label4(panel1), Label7(panel1), tuki3(panel1), ll3(panel1),
      panel3(in(panel1)), Command1(panel3),
      program_(program)
{
    setFont(plat::Font{"MS Sans Serif", 8.25, true});
    BuildEditMenu(mnuE, plat::Shortcut::ctrl('A'), plat::Shortcut::ctrl(plat::Key::Insert), [this] { PropSpacingValuesCopy(); },
                  [this] { PropSpacingTableCopy(); });
    setClientSize(clientWidthAtDesign, clientHeightAtDesign);

    panel1.move(0, 0, clientWidthAtDesign, clientHeightAtDesign);
    panel2.move(120, 120, 8175, 255);
    panel2.setBevelOuter(plat::Panel3D::Bevel::Inset);

    placeText(Label10, 120, 480, 2820);
    placeValue(leveys, 3000, 480);
    placeUnit(Label9, 3840, 480, "mm");
    placeText(Label11, 120, 795, 2820);
    placeValue(taipuma, 3000, 800);
    placeUnit(Label13, 3840, 840, "L/a");
    placeText(Label12, 120, 1125, 2820);
    placeValue(varmuus, 3000, 1120);

    panel4.move(120, 1440, 8175, 255);
    panel4.setBevelOuter(plat::Panel3D::Bevel::Inset);
    for (int j = 0; j < 4; ++j) {
        plat::Label& head = JP.add(j);
        // Positions count from panel4, which itself sits at 120, so 120 + 2880 = 3000 lines the
        // head up with the left edge of the value box.
        placeText(head, 2880 + columnStep * j, 0, 855);
        head.setAlignment(plat::Alignment::Centre);
    }

    placeRow(Label1, Label14, laatta, ll0, rowTops[0]);
    placeRow(Label2, Label5, tuki1, ll1, rowTops[1]);
    placeRow(Label3, Label6, tuki2, ll2, rowTops[2]);
    placeRow(Label4, Label7, tuki3, ll3, rowTops[3]);

    panel3.move(120, 3360, 8175, 615);
    Command1.move(3240, 120, 2295, 375);
    Command1.setDefault(true);
    Command1.onClick = [this] { Command1_Click(); };

    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { EnableMainWindows(program_); };
}

tuenta::~tuenta() = default;

void tuenta::SetTexts()
{
    Program& p = program_;
    SetEditMenuTexts(p, mnuE);
    setCaption(p.Text(906));
    panel2.setCaption(p.Text(650));
    Label10.setCaption(p.Text(651));
    Label11.setCaption(p.Text(652));
    Label12.setCaption(p.Text(653));
    for (int j = 0; j < 4; ++j)
        JP(j).setCaption(NumberedHead(p.Text(654), j + 1));
    Label1.setCaption(p.Text(655));
    Label2.setCaption(p.Text(656));
    Label5.setCaption(p.Text(657));
    Label3.setCaption(p.Text(658));
    Label6.setCaption(p.Text(659));
    Label4.setCaption(p.Text(660));
    Label7.setCaption(p.Text(661));
    Label14.setCaption(p.Text(662));
    Command1.setCaption(p.Text(663));
}

void tuenta::LayoutForSpans()
{
    static constexpr double widths[4] = {4425, 5655, 6990, 8505};
    const int n = program_.spanCount;
    // The width ends just past the last used unit: two spans reach 3840 + 1320 + 450 = 5610 and
    // get 5655. A count outside 1 to 4 takes the one-span width instead of reading outside the
    // table.
    setWidth(widths[n >= 1 && n <= 4 ? n - 1 : 0]);
    // With one span the window ends inside column 1, which would show cut off.
    const bool several = n > 1;
    JP(0).setVisible(several);
    // The units of column 1 start at 5160, beyond the one-span width of 4425, so they need no
    // hiding.
    for (plat::ControlArray<plat::Label>* column : {&laatta, &tuki1, &tuki2, &tuki3})
        (*column)(1).setVisible(several);

    // Read after setWidth, because the panels follow the new client area. The 240 taken off below
    // is a margin of 120 on each side, as in 8415 - 240 = 8175.
    const double client = clientWidth();
    panel1.setWidth(client);
    for (plat::Panel3D* panel : {&panel2, &panel3, &panel4})
        panel->setWidth(client - 240);
    Command1.setLeft(panel3.width() / 2 - Command1.width() / 2);
}

// The order of the checks decides which message appears when several inputs are wrong: gamma, then
// ratio, then rail, then the sheet and span values. Each failing path abandons the load exactly
// once.
bool tuenta::FillValues()
{
    Program& p = program_;
    liittolev& main = p.mainWindow.get();
    const calc::DesignFields fields = ReadDesignFields(p);
    const calc::GeneralFields& g = fields.general;
    const auto fail = [&](int offset, MsgIcon icon, plat::Control* focus) {
        ShowTableMessage(p, offset, icon);
        AbandonTableWindowLoad(p, *this, focus);
        return false;
    };
    const auto missing = [&] { return fail(1056, MsgIcon::Critical, nullptr); };

    // A text of fewer than two characters, an empty one included, gives two boxes, 1053 and then
    // 1056. The first is shown directly and not through fail, which would abandon the load a
    // second time.
    if (calc::characterCount(g.työtuki) < 2) {
        ShowTableMessage(p, 1053, MsgIcon::Exclamation);
        return missing();
    }
    // A propping input: its number within the limits, shown as typed; empty
    // after a failed check (the load is over then).
    const auto read = [&](plat::Control& field, const std::string& text, bool (*ok)(double), int offset,
                          plat::Label& shown) -> std::optional<double> {
        double v = 0;
        try {
            v = calc::fieldNumber(text);
        } catch (const calc::ConversionError&) {
            // The bool that missing and fail return is dropped in this lambda; the empty optional
            // carries the failure to the caller, which then returns false.
            missing();
            return std::nullopt;
        }
        if (!ok(v)) {
            fail(offset, MsgIcon::Exclamation, &field);
            return std::nullopt;
        }
        shown.setCaption(text);
        return v;
    };
    // Here 1 is refused and 5 passes. The two ranges after it include both ends, so a ratio of 100
    // or 1000 and a rail of 40 or 1000 pass.
    const std::optional<double> gamma =
        read(main.työtuki, g.työtuki, [](double v) { return v > 1 && v <= 5; }, 1053, varmuus);
    if (!gamma)
        return false;
    const std::optional<double> ratio =
        read(main.tukitaipuma, g.tukitaipuma, [](double v) { return v >= 100 && v <= 1000; }, 1054, taipuma);
    if (!ratio)
        return false;
    const std::optional<double> rail =
        read(main.tukileveys, g.tukileveys, [](double v) { return v >= 40 && v <= 1000; }, 1055, leveys);
    if (!rail)
        return false;

    // The section values do not depend on the span, so they are computed once ahead of the loop.
    try {
        const calc::SheetSectionValues values =
            calc::CastingSheetValues(g.sheetProfile, calc::fieldNumber(g.levypaksuus),
                                     calc::fieldNumber(g.teräslaatu), *rail, *gamma);
        const double voidDepth = calc::ribVoidDepth(g.sheetProfile);
        plat::ControlArray<plat::Label>* results[3] = {&tuki1, &tuki2, &tuki3};
        for (int i = 0; i < fields.spanCount && i < calc::kMaxSpans; ++i) {
            const std::string& thickness = fields.spans[i].laatanpaksuus;
            const double h = calc::fieldNumber(thickness);
            laatta(i).setCaption(thickness);
            // K counts from 1 and results from 0: K = 2 writes tuki2 through results[1].
            for (short K = 1; K <= 3; ++K)
                (*results[K - 1])(i).setCaption(
                    plat::format(calc::ComputePropSpacing(values, voidDepth, *ratio, h, K), "######"));
        }
    } catch (const calc::ConversionError&) {
        // A bad thickness in a later span can come after earlier columns were filled; they are
        // never seen, as the whole window is unloaded.
        return missing();
    } catch (const plat::RuntimeError&) {
        return missing();
    }
    return true;
}

void tuenta::Form_Load()
{
    Program& p = program_;
    // This centres the window at its design size, so LayoutForSpans has to come after it to narrow
    // the window.
    BeginTableWindowLoad(p, *this);
    SetTexts();
    LayoutForSpans();
    if (!FillValues())
        return;
    SetTableWindowPointers(p, plat::MousePointer::Default);
}

void tuenta::Command1_Click() { CloseTableWindow(program_, *this); }

// Seven lines: three single inputs, then four rows of one cell per span, so two spans give two
// cells in a row. The last line is closed with CR LF too.
void tuenta::PropSpacingValuesCopy()
{
    const int n = program_.spanCount;
    const std::vector<std::string> lines = {
        leveys.caption(),
        taipuma.caption(),
        varmuus.caption(),
        JoinCells(cellsOf(laatta, n)),
        JoinCells(cellsOf(tuki1, n)),
        JoinCells(cellsOf(tuki2, n)),
        JoinCells(cellsOf(tuki3, n)),
    };
    program_.services.clipboard().setText(JoinLines(lines, true));
}

void tuenta::PropSpacingTableCopy()
{
    const int n = program_.spanCount;
    std::vector<std::string> heads;
    // With one span JP(0) is hidden on the window, but its caption is set all the same and goes
    // into the copy.
    for (int j = 0; j < n; ++j)
        heads.push_back(JP(j).caption());
    // Two empty cells lead the head row because each span row starts with two labels; without them
    // the heads would stand two columns too far left.
    const std::vector<std::string> lines = {
        JoinCells({Label10.caption(), leveys.caption(), "mm"}),
        JoinCells({Label11.caption(), taipuma.caption(), "L/a"}),
        JoinCells({Label12.caption(), varmuus.caption()}),
        JoinCells(row({"", ""}, heads)),
        JoinCells(row({Label1.caption(), Label14.caption()}, cellsOf(laatta, n))),
        JoinCells(row({Label2.caption(), Label5.caption()}, cellsOf(tuki1, n))),
        JoinCells(row({Label3.caption(), Label6.caption()}, cellsOf(tuki2, n))),
        JoinCells(row({Label4.caption(), Label7.caption()}, cellsOf(tuki3, n))),
    };
    program_.services.clipboard().setText(JoinLines(lines, true));
}

}  // namespace vm
