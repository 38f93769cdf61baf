/*
 * Builds, fills and copies a table of four value rows over alternating span and support columns.
 * The constructor lays the table out for four spans; loading the window then sets the texts, cuts
 * the layout down to the span count of the program and fills in the values. Both clipboard copies
 * read the captions back from the labels, so they give the figures as formatted on display and
 * depend on the load having run. The main windows are disabled on load and enabled again by the
 * unload handler.
 */
#include "results/Kestavyydet.h"

#include "platform/locale/Format.h"
#include "results/TableWindows.h"
#include "program/Program.h"
#include "program/MainWindows.h"

namespace vm {

namespace {

constexpr double clientWidthAtDesign = 11880;
constexpr double clientHeightAtDesign = 2355;
constexpr double columnStep = 2640;
constexpr double rowTops[4] = {240, 600, 960, 1320};

// A support column starts 1320, half a columnStep, to the right of its span's column, so the two
// kinds alternate evenly; boxes 1215 wide leave a gap of 105 between them.
double spanLeft(int j) { return 1800 + columnStep * j; }
double supportLeft(int j) { return 3120 + columnStep * j; }

void placeHead(plat::Label& head, double left)
{
    head.move(left, 0, 1215, 255);
    head.setAlignment(plat::Alignment::Centre);
}

void placeCell(plat::Label& cell, double left, double top)
{
    PlaceValueBox(cell, left, top, 1215, 295, plat::Alignment::Centre);
}

}  // namespace

Kestävyydet::Kestävyydet(Program& program)
    : mnuEdit(*this),
      Jännek(*this), Tuki(*this), kesText(*this), LMud(*this), LMudTuki(*this), Leikd(*this), LVcu(*this),
      tartunta(*this), yksikko(*this), Tukiviiva(*this), Line1(*this), Command1(*this),
      program_(program)
{
    BuildEditMenu(mnuEdit, plat::Shortcut::ctrl('C'), plat::Shortcut::ctrl('V'), [this] { ResistancesValuesCopy(); },
                  [this] { ResistancesTableCopy(); });
    setClientSize(clientWidthAtDesign, clientHeightAtDesign);

    for (int j = 0; j < 4; ++j) {
        placeHead(Jännek.add(j), spanLeft(j));
        placeCell(LMud.add(j), spanLeft(j), rowTops[0]);
        placeCell(Leikd.add(j), spanLeft(j), rowTops[1]);
        placeCell(LVcu.add(j), spanLeft(j), rowTops[2]);
        placeCell(tartunta.add(j), spanLeft(j), rowTops[3]);
    }
    for (int j = 0; j < 3; ++j) {
        placeHead(Tuki.add(j), supportLeft(j));
        placeCell(LMudTuki.add(j), supportLeft(j), rowTops[0]);
        // The rule starts at the top of row 1, since row 0 has a support value in this column and
        // the rows below have none.
        Tukiviiva.add(j).setPoints(3720 + columnStep * j, 600, 3720 + columnStep * j, 1680);
    }
    // Indexed by row like rowTops. The last row is a share and has no unit.
    static constexpr const char* units[4] = {"kNm/m", "kNm^2/m", "kN/m", ""};
    for (int r = 0; r < 4; ++r) {
        plat::Label& label = kesText.add(r);
        label.move(15, rowTops[r], 1815, 255);
        label.setBackStyle(plat::BackStyle::Transparent);
        plat::Label& unit = yksikko.add(r);
        unit.move(11040, rowTops[r], 735, 255);
        unit.setBackStyle(plat::BackStyle::Transparent);
        unit.setCaption(units[r]);
    }
    Line1.setPoints(60, 1800, clientWidthAtDesign - 120, 1800);
    Command1.move(5092.5, 1920, 1695, 375);
    Command1.onClick = [this] { Command1_Click(); };

    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { EnableMainWindows(program_); };
}

Kestävyydet::~Kestävyydet() = default;

void Kestävyydet::SetTexts()
{
    Program& p = program_;
    const int n = p.spanCount;
    setCaption(p.Text(905));
    SetEditMenuTexts(p, mnuEdit);
    Command1.setCaption(p.Text(502));
    for (int j = 0; j < n; ++j)
        Jännek(j).setCaption(NumberedHead(p.Text(500), j + 1));
    for (int j = 0; j + 1 < n; ++j)
        Tuki(j).setCaption(NumberedHead(p.Text(501), j + 1));
    for (int r = 0; r < 4; ++r)
        kesText(r).setCaption(p.Text(503 + r));
}

// Narrows the four-span layout by moving the units into the place of the first unused support
// column, which is hidden for that. Columns further right stay visible but fall outside the
// narrowed window. With two spans and boxes 1215 wide, the units go to 4440 + 1215 + 40 = 5695 and
// the window becomes 5695 + 735 + 200 = 6630 wide, while the third span's column starts at 7080.
// Four spans need no change.
void Kestävyydet::LayoutForSpans()
{
    const int n = program_.spanCount;
    if (n >= 1 && n <= 3) {
        Tuki(n - 1).setVisible(false);
        LMudTuki(n - 1).setVisible(false);
        Tukiviiva(n - 1).setVisible(false);
        const double unitLeft = LMud(n - 1).left() + LMud(n - 1).width() + 40;
        for (int r = 0; r < 4; ++r)
            yksikko(r).setLeft(unitLeft);
        setWidth(yksikko(0).left() + yksikko(0).width() + 200);
    }
    // Read after setWidth, so that the line and the button follow the new width.
    const double client = clientWidth();
    Line1.setPoints(60, Line1.y1(), client - 120, Line1.y2());
    Command1.setLeft(client / 2 - Command1.width() / 2);
}

void Kestävyydet::FillValues()
{
    const calc::SpanResults& r = program_.lastRun.records.results;
    const int n = program_.spanCount;
    for (int j = 0; j < n && j < 4; ++j) {
        LMud(j).setCaption(plat::formatFixed(r.momentResistance[j]));
        if (j < n - 1)
            LMudTuki(j).setCaption(plat::formatFixed(r.supportMomentResistance[j]));
        Leikd(j).setCaption(plat::formatFixed(r.bendingStiffness[j]));
        LVcu(j).setCaption(plat::formatFixed(r.shearResistance[j] * 0.001));
        // A span of 4 with a bond limit of 5 uses 4 / 5 = 0.8 of the bond; a limit at or below the
        // span length counts as fully used, which also keeps a zero limit out of the division.
        const double inUse = r.bondLimitedSpan[j] > r.spanLength[j] ? r.spanLength[j] / r.bondLimitedSpan[j] : 1;
        tartunta(j).setCaption(plat::formatPercent(inUse));
    }
}

void Kestävyydet::Form_Load()
{
    Program& p = program_;
    DisableMainWindows(p);
    SetTexts();
    LayoutForSpans();
    FillValues();
    move(p.resistancesLeft, p.resistancesTop);
}

void Kestävyydet::Command1_Click()
{
    hide();
    unload();
}

std::vector<std::string> Kestävyydet::RowCells(int r)
{
    // The order must match rowTops, the row labels and the units, which share the index r.
    plat::ControlArray<plat::Label>* rows[4] = {&LMud, &Leikd, &LVcu, &tartunta};
    const int n = program_.spanCount;
    std::vector<std::string> cells;
    for (int j = 0; j < n; ++j) {
        cells.push_back((*rows[r])(j).caption());
        if (j < n - 1)
            cells.push_back(r == 0 ? LMudTuki(j).caption() : std::string());
    }
    return cells;
}

void Kestävyydet::ResistancesValuesCopy()
{
    std::vector<std::string> lines;
    for (int r = 0; r < 4; ++r)
        lines.push_back(JoinCells(RowCells(r)));
    program_.services.clipboard().setText(JoinLines(lines, true));
}

void Kestävyydet::ResistancesTableCopy()
{
    const int n = program_.spanCount;
    // The empty first and last heads stand over the row labels and the units, so that head and
    // value lines have equally many cells: five with two spans.
    std::vector<std::string> heads = {""};
    for (int j = 0; j < n; ++j) {
        heads.push_back(Jännek(j).caption());
        if (j < n - 1)
            heads.push_back(Tuki(j).caption());
    }
    heads.push_back("");
    std::vector<std::string> lines = {JoinCells(heads)};
    for (int r = 0; r < 4; ++r) {
        std::vector<std::string> cells = {kesText(r).caption()};
        const std::vector<std::string> values = RowCells(r);
        cells.insert(cells.end(), values.begin(), values.end());
        cells.push_back(yksikko(r).caption());
        lines.push_back(JoinCells(cells));
    }
    program_.services.clipboard().setText(JoinLines(lines, true));
}

}  // namespace vm
