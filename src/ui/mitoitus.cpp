/*
 * Builds the span data window, with one column of inputs for each of four spans, and keeps linked
 * fields in step while the user edits them. The constructor places the controls and binds their
 * handlers; Form_Load fills in the texts afterwards. An edit travels from a control's handler
 * through SpanInputChanged and CopyRow to CopyValue, and spreads to the other spans in use while
 * the check box of its row is set. The controls hold the values themselves, while the span count
 * is read from the shared Program object. Command3D1_Click hands control to the design run.
 */
#include "ui/mitoitus.h"

#include "ui/DesignData.h"
#include "platform/locale/Format.h"
#include "ui/Menus.h"
#include "program/Program.h"
#include "ui/Shell.h"

namespace vm {

using plat::ComboBox;

namespace {

// Tops of the input rows, in the order of the rows on the window, with the
// same-for-all row each serves and its label and check box texts.
struct RowPlace {
    double top;
    int row;            // same-for-all row
    // Both numbers are looked up with Program::Text in Form_Load, whereas unit is shown as it
    // stands.
    int labelText;
    int sameText;
    const char* unit;
};
// The position in this table is the place on the window, and the row member is the number used for
// samatChk and CopyValue; the two must not be mixed. Loops here count to 9 and TakeSharedValues
// asks for check boxes 0 to 8, so each row number has to occur exactly once.
constexpr RowPlace rowPlaces[9] = {
    {240, mitoitus::SpanLengthRow, 846, 854, "mm"},
    {600, mitoitus::ThicknessRow, 847, 859, "mm"},
    {960, mitoitus::LiveLoadRow, 848, 855, "kN/m^2"},
    {1320, mitoitus::LongTermShareRow, 849, 856, "%"},
    {1680, mitoitus::ScreedRow, 850, 857, "mm"},
    {2040, mitoitus::DeflectionRow, 851, 860, "L/a"},
    {2400, mitoitus::FireTimeRow, 852, 861, "min"},
    {2760, mitoitus::FireLoadRow, 853, 858, "kN/m^2"},
    {3360, mitoitus::BondLengthRow, 540, 541, "mm"},
};

// Columns are 1680 wide: spans 0 to 3 start at 1440, 3120, 4800 and 6480, and the last one ends at
// 8160, where the same-for-all column begins.
constexpr double columnLeft(int span) { return 1440 + 1680 * span; }

// Searches by row number, so the order of rowPlaces can change without moving a control to the
// wrong row.
double rowTop(int row)
{
    for (const RowPlace& place : rowPlaces)
        if (place.row == row)
            return place.top;
    // Reached only for a row number the table does not hold.
    return 0;
}

// A reinforcement frame: the area list with its unit above, the name list
// with its label below, each on a panel of its own.
void placeBarFrame(plat::Frame& frame, plat::Panel3D& upper, plat::Panel3D& lower, plat::ComboBox& areas,
                   plat::ComboBox& names, plat::Label& areaUnit, plat::Label& nameLabel)
{
    // Sets the size but not the place of the frame; the caller moves it. Positions inside are
    // relative to the parent, which is why both lists can use the same coordinates on their own
    // panels.
    frame.setWidth(1215);
    frame.setHeight(1575);
    upper.move(45, 210, 1125, 630);
    lower.move(45, 870, 1125, 630);
    for (plat::Panel3D* panel : {&upper, &lower})
        panel->setBevelOuter(plat::Panel3D::Bevel::Inset);
    areaUnit.move(60, 30, 1005, 225);
    areaUnit.setCaption("mm^2");
    areas.move(60, 270, 1005, 315);
    nameLabel.move(60, 30, 1005, 225);
    names.move(60, 270, 1005, 315);
}

}  // namespace

// Some members take another member as their parent (samatChk takes samaFrm, Command3D1 takes
// toimintaPnl). Members are built in the order the class declares them, so a parent has to be
// declared before its children.
mitoitus::mitoitus(Program& program)
    : ylaPnl(*this), sarakePnls(*this), riviLbl(*this), yksikköLbl(*this),
      jannemitta(*this), laatanpaksuus(*this), hyötykuorma(*this), pitkäaikaisosuus(*this), Spin2(*this),
      pintalaatanpaksuus(*this), sallittutaipuma(*this), palonkestoaika(*this), palokuorma(*this), LCPM(*this),
      Line1(*this), muuta(*this), samatPnls(*this), samaFrm(*this), samatChk(samaFrm),
      lisaPnl(*this), Frame3D1(*this), kenttäYlaPnl(*this), kenttäAlaPnl(*this), kenttäteräs(*this),
      kenttänimi(*this), Frame3D2(*this), tukiYlaPnl(*this), tukiAlaPnl(*this), tukiteräs(*this), tukinimi(*this),
      alueLbl(*this), nimiLbl(*this),
      toimintaPnl(*this), Frame3D3(static_cast<plat::Container&>(toimintaPnl)), kenttäsijainti(Frame3D3, ComboBox::Style::List),
      kenttäsijaintiLbl(Frame3D3), Command3D1(toimintaPnl),
      program_(program)
{
    setWidth(9630);
    setHeight(6270);

    // Reads clientWidth, so the window's width has to be set first.
    ylaPnl.move(0, 0, clientWidth(), 240);
    ylaPnl.setBevelOuter(plat::Panel3D::Bevel::None);

    // riviLbl is indexed by place in the table, unlike samatChk, which is indexed by row number.
    for (int r = 0; r < 9; ++r) {
        // A small font, so that a label of two lines stays within its row.
        plat::Label& label = riviLbl.add(r);
        label.move(60, rowPlaces[r].top + 15, 1365, 345);
        label.setFontSize(7);
    }

    for (int k = 0; k < 4; ++k) {
        const double left = columnLeft(k);
        sarakePnls.add(k).move(left, 0, 1680, 240);

        jannemitta.add(k).move(left, rowTop(SpanLengthRow), 855, 315);
        laatanpaksuus.add(k, ComboBox::Style::Editable).move(left, rowTop(ThicknessRow), 855, 315);
        hyötykuorma.add(k).move(left, rowTop(LiveLoadRow), 615, 315);
        pitkäaikaisosuus.add(k).move(left, rowTop(LongTermShareRow), 615, 315);
        // Slightly taller than the text box it serves: it covers 1260 to 1680 beside a box that
        // covers 1320 to 1635.
        Spin2.add(k).move(left + 600, 1260, 255, 420);
        pintalaatanpaksuus.add(k, ComboBox::Style::Editable).move(left, rowTop(ScreedRow), 855, 315);
        sallittutaipuma.add(k, ComboBox::Style::List).move(left, rowTop(DeflectionRow), 855, 315);
        palonkestoaika.add(k, ComboBox::Style::List).move(left, rowTop(FireTimeRow), 855, 315);
        palokuorma.add(k).move(left, rowTop(FireLoadRow), 615, 315);
        LCPM.add(k).move(left, rowTop(BondLengthRow), 615, 315);

        for (int r = 0; r < 9; ++r) {
            // The index joins span and table place: span 2, place 3 gives 23. Ten per span leaves
            // room for the nine rows without a clash.
            plat::Label& unit = yksikköLbl.add(10 * k + r);
            unit.move(left + 900, rowPlaces[r].top + 45, 735, 255);
            unit.setCaption(rowPlaces[r].unit);
        }

        // k is captured by value, so each handler keeps its own column after the loop has moved
        // on. Editable lists bind onChange for typed text and onClick for a picked entry; pure
        // lists need onClick alone.
        jannemitta(k).onChange = [this, k] { SpanInputChanged(SpanLengthRow, k); };
        hyötykuorma(k).onChange = [this, k] { SpanInputChanged(LiveLoadRow, k); };
        pitkäaikaisosuus(k).onChange = [this, k] { SpanInputChanged(LongTermShareRow, k); };
        pintalaatanpaksuus(k).onChange = [this, k] { SpanInputChanged(ScreedRow, k); };
        pintalaatanpaksuus(k).onClick = [this, k] { SpanInputChanged(ScreedRow, k); };
        palokuorma(k).onChange = [this, k] { SpanInputChanged(FireLoadRow, k); };
        palokuorma(k).onClick = [this, k] { SpanInputChanged(FireLoadRow, k); };
        laatanpaksuus(k).onChange = [this, k] { SpanInputChanged(ThicknessRow, k); };
        laatanpaksuus(k).onClick = [this, k] { SpanInputChanged(ThicknessRow, k); };
        sallittutaipuma(k).onClick = [this, k] { SpanInputChanged(DeflectionRow, k); };
        // Has a handler of its own because the fire time also decides whether the fire load can be
        // entered.
        palonkestoaika(k).onClick = [this, k] { palonkestoaika_Click(k); };
        LCPM(k).onChange = [this, k] { SpanInputChanged(BondLengthRow, k); };
        Spin2(k).onDownClick = [this, k] { Spin2_DownClick(k); };
        Spin2(k).onUpClick = [this, k] { Spin2_UpClick(k); };
    }

    Line1.setPoints(0, 3105, 8120, 3105);
    muuta.move(120, 3120, 2895, 240);
    muuta.onClick = [this] { muuta_Click(); };

    samaFrm.move(8160, 120, 1305, 3495);
    samatPnls.add(0).move(8160, 0, 1305, 255);
    for (const RowPlace& place : rowPlaces) {
        const int r = place.row;
        // The box lies inside samaFrm, whose top is at 120, so that is taken off the window
        // coordinate; the further 30 sets it a little below the row's top. The row at 240 gives
        // 150 in the frame, which is 270 on the window.
        plat::CheckBox& box = samatChk.add(r);
        // The small font of the row labels: with two or three spans the
        // window's right edge cuts into the column.
        box.move(60, place.top - 120 + 30, 1140, 255);
        box.setFontSize(7);
        box.onClick = [this, r] { samatChk_Click(r); };
    }

    lisaPnl.move(0, 3705, 8360, 240);
    for (int k = 0; k < 4; ++k) {
        plat::Frame& frame = Frame3D1.add(k);
        plat::Panel3D& upper = kenttäYlaPnl.addIn(frame, k);
        plat::Panel3D& lower = kenttäAlaPnl.addIn(frame, k);
        plat::ComboBox& areas = kenttäteräs.addIn(upper, k, ComboBox::Style::List);
        plat::ComboBox& names = kenttänimi.addIn(lower, k, ComboBox::Style::List);
        placeBarFrame(frame, upper, lower, areas, names, alueLbl.addIn(upper, k), nimiLbl.addIn(lower, k));
        frame.move(2400 * k, 3960);
        areas.onClick = [this, k] { kenttäteräs_Click(k); };
        names.onClick = [this, k] { kenttänimi_Click(k); };
    }
    for (int j = 0; j < 3; ++j) {
        plat::Frame& frame = Frame3D2.add(j);
        plat::Panel3D& upper = tukiYlaPnl.addIn(frame, j);
        plat::Panel3D& lower = tukiAlaPnl.addIn(frame, j);
        plat::ComboBox& areas = tukiteräs.addIn(upper, j, ComboBox::Style::List);
        plat::ComboBox& names = tukinimi.addIn(lower, j, ComboBox::Style::List);
        // Support labels share the arrays of the span labels, with indexes from 10 to keep clear
        // of spans 0 to 3.
        placeBarFrame(frame, upper, lower, areas, names, alueLbl.addIn(upper, 10 + j),
                      nimiLbl.addIn(lower, 10 + j));
        // Gives 1200, 3600 and 6000, so each support frame stands between the frames of the two
        // spans it joins, which start at 0, 2400, 4800 and 7200.
        frame.move(2400 * (j + 1) - 1200, 3960);
        areas.onClick = [this, j] { tukiteräs_Click(j); };
        names.onClick = [this, j] { tukinimi_Click(j); };
    }

    toimintaPnl.move(8400, 3600, 1200, 1935);
    Frame3D3.move(60, 60, 1080, 960);
    kenttäsijainti.move(60, 240, 960, 315);
    kenttäsijaintiLbl.move(60, 600, 960, 330);
    Command3D1.move(60, 1050, 1080, 450);
    Command3D1.onClick = [this] { Command3D1_Click(); };

    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { MainWindowUnload(program_); };
}

mitoitus::~mitoitus() = default;

void mitoitus::Form_Load()
{
    Program& p = program_;
    setCaption(p.Text(902));
    for (int k = 0; k < 4; ++k)
        sarakePnls(k).setCaption(p.Text(841 + k));
    for (int r = 0; r < 9; ++r) {
        riviLbl(r).setCaption(p.Text(rowPlaces[r].labelText));
        // Indexed by row number here, while the label above goes by table place.
        samatChk(rowPlaces[r].row).setCaption(p.Text(rowPlaces[r].sameText));
    }
    muuta.setCaption(p.Text(542));
    samatPnls(0).setCaption(p.Text(845));
    lisaPnl.setCaption(p.Text(862));
    for (int k = 0; k < 4; ++k) {
        Frame3D1(k).setCaption(p.Text(863) + " " + std::to_string(k + 1));
        nimiLbl(k).setCaption(p.Text(870));
    }
    for (int j = 0; j < 3; ++j) {
        Frame3D2(j).setCaption(p.Text(864) + " " + std::to_string(j + 1));
        nimiLbl(10 + j).setCaption(p.Text(870));
    }
    Frame3D3.setCaption(p.Text(865));
    kenttäsijaintiLbl.setCaption(p.Text(866));
    Command3D1.setCaption(p.Text(867));
    BuildSpanWindowMenus(*this);
}

void mitoitus::CopyValue(int row, int fromSpan, int toSpan)
{
    const int k = toSpan;
    switch (row) {
    case SpanLengthRow: jannemitta(k).setText(jannemitta(fromSpan).text()); break;
    case LiveLoadRow: hyötykuorma(k).setText(hyötykuorma(fromSpan).text()); break;
    case LongTermShareRow: pitkäaikaisosuus(k).setText(pitkäaikaisosuus(fromSpan).text()); break;
    case ScreedRow: pintalaatanpaksuus(k).setText(pintalaatanpaksuus(fromSpan).text()); break;
    case FireLoadRow: palokuorma(k).setText(palokuorma(fromSpan).text()); break;
    case ThicknessRow: laatanpaksuus(k).setText(laatanpaksuus(fromSpan).text()); break;
    // List rows copy the position, not the text, so the lists of all spans must hold the same
    // entries in the same order.
    case DeflectionRow: sallittutaipuma(k).setListIndex(sallittutaipuma(fromSpan).listIndex()); break;
    case FireTimeRow: palonkestoaika(k).setListIndex(palonkestoaika(fromSpan).listIndex()); break;
    case BondLengthRow: LCPM(k).setText(LCPM(fromSpan).text()); break;
    }
}

void mitoitus::CopyRow(int row, int fromSpan)
{
    // Spans beyond the count keep their old values. The second limit in the loop guards the four
    // columns that exist. With three spans and an edit in span 1, spans 0 and 2 are written.
    const int count = program_.spanCount;
    for (int k = 0; k < count && k < 4; ++k)
        if (k != fromSpan)
            CopyValue(row, fromSpan, k);
}

void mitoitus::TakeSharedValues(int span)
{
    // Span 0 is the source of the shared values, so it has nothing to take; indexes without a
    // column are turned away too.
    if (span <= 0 || span >= 4)
        return;
    for (int row = 0; row < 9; ++row)
        if (samatChk(row).value() == 1)
            CopyValue(row, 0, span);
}

void mitoitus::SpanInputChanged(int row, int span)
{
    // The edited span is the source, whichever it is, so a change in span 2 also overwrites span
    // 0.
    if (samatChk(row).value() == 1)
        CopyRow(row, span);
}

void mitoitus::samatChk_Click(int row)
{
    // Ticking a box spreads the first span's value. The bond length row is left out, so its
    // ticking leaves the lengths as they stand until the next edit of one of them.
    if (samatChk(row).value() == 1 && row != BondLengthRow)
        CopyRow(row, 0);
}

void mitoitus::palonkestoaika_Click(int span)
{
    // The first entry of the list, or no entry, disables the fire load; its text stays.
    palokuorma(span).setEnabled(palonkestoaika(span).listIndex() > 0);
    SpanInputChanged(FireTimeRow, span);
}

// The area list and the name list of a bar frame are paired by position, so both must be filled in
// the same order.
void mitoitus::kenttänimi_Click(int span) { kenttäteräs(span).setListIndex(kenttänimi(span).listIndex()); }
void mitoitus::kenttäteräs_Click(int span) { kenttänimi(span).setListIndex(kenttäteräs(span).listIndex()); }
void mitoitus::tukinimi_Click(int support) { tukiteräs(support).setListIndex(tukinimi(support).listIndex()); }
void mitoitus::tukiteräs_Click(int support) { tukinimi(support).setListIndex(tukiteräs(support).listIndex()); }

void mitoitus::StepLongTermShare(int span, bool up)
{
    plat::TextBox& box = pitkäaikaisosuus(span);
    const std::optional<double> value = plat::parseNumber(box.text());
    // Text that is no number is replaced by the limit in the direction of the step, and no step is
    // taken from it.
    if (!value) {
        program_.services.beep();
        program_.services.msgBox(program_.Text(1019));
        box.setText(up ? "100" : "0");
        return;
    }
    // Steps by 10 and stops at the limits: 95 goes up to 100, not 105, and 5 goes down to 0.
    if (up)
        box.setText(*value + 10 > 100 ? std::string("100") : plat::numberText(*value + 10));
    else
        box.setText(*value >= 10 ? plat::numberText(*value - 10) : std::string("0"));
}

void mitoitus::Spin2_DownClick(int span) { StepLongTermShare(span, false); }
void mitoitus::Spin2_UpClick(int span) { StepLongTermShare(span, true); }

void mitoitus::muuta_Click()
{
    Program& p = program_;
    // Comes first because the loop below is bounded by spanCount.
    RecountSpans(p);
    const bool on = muuta.value() == 1;
    for (int k = 0; k < p.spanCount && k < 4; ++k) {
        LCPM(k).setEnabled(on);
        // Switching the option off discards the lengths entered for the spans in use; switching it
        // on again starts from empty fields.
        if (!on)
            LCPM(k).setText("");
        // Colours are borrowed from an ordinary input field and from the top panel, so the field
        // looks either open or part of the background.
        LCPM(k).setBackColour(on ? jannemitta(1).backColour() : ylaPnl.backColour());
    }
    if (on) {
        samatChk(BondLengthRow).setEnabled(true);
        samatChk(BondLengthRow).setValue(1);
    } else {
        samatChk(BondLengthRow).setValue(0);
        samatChk(BondLengthRow).setEnabled(false);
    }
}

void mitoitus::Command3D1_Click()
{
    setMousePointer(plat::MousePointer::Busy);
    try {
        program_.RunDesign();
    } catch (...) {
        // The pointer is restored on the failing path as well, and the exception goes on to the
        // caller.
        setMousePointer(plat::MousePointer::Default);
        throw;
    }
    setMousePointer(plat::MousePointer::Default);
}

}  // namespace vm
