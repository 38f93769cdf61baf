/*
 * Builds the results form at a fixed size and writes one design run's result into it. The
 * constructor creates each control once, with its row position fixed and most chart controls at
 * left 0, since their horizontal place depends on the spans of the run. Loading then adds the
 * captions, the menus and the window position. ShowDesignResult assumes the chart has been laid
 * out and cleared for the run; it goes through the spans in order, passing supports to showSupport
 * and bars to chartStep, and ends with showSummary. Values the run did not reach leave their
 * controls as the layout left them.
 */
#include "results/tulokset.h"

#include "files/Settings.h"
#include "platform/forms/Menu.h"
#include "platform/locale/Format.h"
#include "ui/Menus.h"
#include "program/Program.h"
#include "program/MainWindows.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

namespace vm {

using plat::Alignment;
using plat::Colour;

namespace {

// A control as the container of the controls placed in it.
plat::Container& in(plat::ContainerControl& control) { return control; }

// Purple marks what belongs to an inner support, blue what belongs to a span. Red stands for a
// failed span or an omega over its limit, dark green for an omega within it.
constexpr Colour purple = Colour::rgb(128, 0, 128);
constexpr Colour blue = Colour::rgb(0, 0, 255);
constexpr Colour green = Colour::rgb(0, 192, 0);
constexpr Colour darkGreen = Colour::rgb(0, 64, 0);
constexpr Colour navy = Colour::rgb(0, 0, 128);
constexpr Colour red = Colour::rgb(255, 0, 0);

// Rows are 720 twips apart. A value label is 225 high and starts 240 above its bar, so in row 0 it
// ends at 825 and the bar begins at 840.
constexpr double barTop(int row) { return 840 + 720 * row; }
constexpr double valueTop(int row) { return 600 + 720 * row; }

// A label of the chart, on the window's background.
plat::Label& place(plat::Label& label, double left, double top, double width, double height,
                   Alignment alignment = Alignment::Left, Colour fore = Colour::windowText(), bool transparent = false)
{
    label.move(left, top, width, height);
    label.setAlignment(alignment);
    label.setForeColour(fore);
    // The background colour is set for transparent labels too, but it paints over what lies behind
    // only while the label is opaque.
    label.setBackColour(Colour::windowBackground());
    if (transparent)
        label.setBackStyle(plat::BackStyle::Transparent);
    return label;
}

// The sign phi: the letter f of the Symbol font.
void phi(plat::Label& label, double top, Colour fore)
{
    place(label, 0, top, 135, 255, Alignment::Left, fore, true);
    label.setFont(plat::Font{"Symbol", 9.75, true});
    label.setCaption("f");
}

plat::Shape& bar(plat::Shape& shape, int row, Colour fill)
{
    // Only the top and the height follow from the row. Left 0 and width 1 are starting values, to
    // be replaced when a bar is drawn.
    shape.move(0, barTop(row), 1, 255);
    shape.setFillStyle(plat::Shape::FillStyle::Solid);
    shape.setFillColour(fill);
    shape.setBorderColour(Colour::windowText());
    return shape;
}

// The prop arrow: a black upward arrow on white, 12 x 21 pixels; the arrow
// box shows its upper left part, so the arrow stands on the box's middle.
plat::Picture arrowPicture()
{
    plat::Picture picture(12, 21);
    // The triangle runs from 0.5 to 8.5 and the shaft from 3.5 to 5.5, both centred on 4.5. An
    // arrow box is 135 twips wide, 9 pixels at 15 twips each, so 4.5 is its middle as well.
    picture.polygon({{4.5, 0}, {8.5, 8}, {0.5, 8}}, Colour::black(), Colour::black());
    picture.rectangle(3.5, 8, 2, 13, Colour::black(), Colour::black(), 0);
    return picture;
}

void rule(plat::Line& line, double x1, double y, double x2, int width = 1)
{
    line.setPoints(x1, y, x2, y);
    line.setBorderColour(Colour::black());
    line.setBorderWidth(width);
}

}  // namespace

// The middle spans take two bars per row, the outer ones one, so the blocks start at 0, 5, 15 and
// 25. Span 2, row 3, side 1 gives 15 + 6 + 1 = 22. For spans 0 and 3 the side is ignored.
int tulokset::greenBarIndex(int span, int row, int side)
{
    switch (span) {
    case 0: return row;
    case 1: return 5 + 2 * row + side;
    case 2: return 15 + 2 * row + side;
    default: return 25 + row;
    }
}

// Recovers the row from a greenBarIndex value; the integer division drops the side. Index 22 gives
// (22 - 15) / 2 = 3. Both functions must change together if the blocks move.
int tulokset::greenBarRow(int g)
{
    if (g < 5)
        return g;
    if (g < 15)
        return (g - 5) / 2;
    if (g < 25)
        return (g - 15) / 2;
    return g - 25;
}

// Members are initialised in the order the class declares them, so each container must be declared
// before the controls placed in it. Element 0 of laattakuva is created while Huomatus is
// initialised, and the three labels after it rely on that. program_ comes last, so no control's
// initialiser may use it.
tulokset::tulokset(Program& program)
    : Panel3D1(*this), mitoitustilanne(in(Panel3D1)), Label13(mitoitustilanne), stPnl(mitoitustilanne),
      Panel3D2(in(Panel3D1)), raporttiCmd(Panel3D2), Panel3D3(in(Panel3D1)), Label9(Panel3D3), Command3(Panel3D3),
      Command2(Panel3D3), Command1(Panel3D3),
      laattakuva(*this), Huomatus(laattakuva.add(0)), KenttaTeras(laattakuva(0)), Paloteräs(laattakuva(0)),
      Tukiteräs(laattakuva(0)),
      Label5(*this), Label7(*this), Line4(*this), Label1(*this), Label6(*this), Kontrollio(*this), Label12(*this),
      Label8(*this), Label10(*this), Label17(*this), Label11(*this), Label14(*this), Label15(*this), Label16(*this),
      Line2(*this), Line3(*this), Line1(*this),
      viiva(*this), jannemittaviiva(*this), jannemitta(*this), tukiText(*this), jatkopalkki1(*this),
      nollapalkki(*this), Label2(*this), Label3(*this), muutos(*this), työtuki(*this), nuoli(*this), Omega(*this),
      tukivoima(*this), kentta(*this), kf(*this), kenttatartunta(*this), tuki(*this), tf(*this),
      tukitartunta(*this),
      program_(program)
{
    setFont(plat::Font{"MS Sans Serif", 8.25, true});
    setBackColour(Colour::windowBackground());
    setClientSize(8895, 7065);

    // Bottom bar. The change buttons' panel lies over the left end of the
    // report button's panel.
    Panel3D1.move(0, 6360, 8895, 735);
    mitoitustilanne.move(0, 0, 8775, 255);
    mitoitustilanne.setBevelOuter(plat::Panel3D::Bevel::Inset);
    Label13.move(40, 0, 1335, 255);
    constexpr double statusWidths[4] = {1215, 1215, 1095, 1215};
    // All four panels start at left 0, one on top of another, and only the first starts visible.
    for (int s = 0; s < 4; ++s) {
        plat::Panel3D& panel = stPnl.add(s);
        panel.move(0, 0, statusWidths[s], 255);
        panel.setBevelOuter(plat::Panel3D::Bevel::None);
        panel.setVisible(s == 0);
    }
    // This panel starts at 5640 while the change panel reaches 6375. The report button begins at
    // 5640 + 1080 = 6720, so the overlap does not cover it.
    Panel3D2.move(5640, 240, 3135, 495);
    raporttiCmd.move(1080, 60, 1455, 355);
    raporttiCmd.onClick = [this] { raporttiCmd_Click(); };
    Panel3D3.move(0, 240, 6375, 495);
    Label9.move(60, 120, 735, 255);
    Command3.move(840, 60, 1695, 360);
    Command2.move(2640, 60, 1695, 360);
    Command1.move(4440, 60, 1695, 360);
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };

    // The top of 7080 lies below the client height of 7065, and the picture is hidden as well.
    laattakuva(0).move(1440, 7080, 5755, 6000);
    laattakuva(0).setBackColour(Colour::white());
    laattakuva(0).setVisible(false);
    for (plat::Label* label : {&Huomatus, &KenttaTeras, &Paloteräs, &Tukiteräs})
        label->setBackColour(Colour::white());

    // Fixed captions and rules.
    place(Label5, 15, 120, 1095, 255);
    place(Label7, 0, 0, 1095, 255).setVisible(false);
    Line4.setVisible(false);
    // The fifth caption leaves the 720 step: at 3600 with a height of 495 it would end at 4095 and
    // run into Label6, which starts at 4020. At 3580 and 375 high it ends at 3955.
    for (int r = 0; r < 5; ++r)
        place(Label1.add(r), r == 4 ? 20 : 15, r == 4 ? 3580 : 720 + 720 * r, 920, r == 4 ? 375 : 495);
    place(Label6, 0, 4020, 975, 375);
    place(Kontrollio, 0, 4440, 1455, 255);
    place(Label12, 0, 4800, 1095, 255);
    place(Label8, 15, 5070, 1095, 375);
    place(Label10, 15, 5520, 1100, 375);
    place(Label17, 15, 6075, 1200, 255);
    place(Label11, 1305, 6045, 255, 255).setBorderStyle(plat::BorderStyle::Single);
    // Set after place(), which gives every label the window background.
    Label11.setBackColour(blue);
    place(Label14, 1665, 6075, 3015, 255);
    place(Label15, 4680, 6045, 255, 255).setBorderStyle(plat::BorderStyle::Single);
    Label15.setBackColour(green);
    place(Label16, 5040, 6075, 3840, 255);
    rule(Line2, 0, 4680, 9000);
    rule(Line3, 0, 5040, 8880);
    rule(Line1.add(0), 0, 5500, 9120);
    rule(Line1.add(1), 0, 6000, 9120, 4);
    rule(Line1.add(2), 0, 6000, 9120, 4);

    // Creates the elements of the chart arrays, so nothing may index them before this call.
    createChart();
    // The rules run across the chart's labels, whose backgrounds would break them.
    for (plat::Line* line : {&Line2, &Line3, &Line1(0), &Line1(1), &Line1(2)})
        line->bringToFront();

    // Captions and the window position wait for the load. On unload the handler passes control to
    // the program and leaves its bool argument untouched.
    onLoad = [this] { Form_Load(); };
    onUnload = [this](bool&) { MainWindowUnload(program_); };
}

tulokset::~tulokset() = default;

void tulokset::createChart()
{
    // Support lines at equal steps of 1920 twips. Each dimension line stops 120 short of its
    // supports, so the first runs from 1080 to 2760.
    constexpr double lineX[5] = {960, 2880, 4800, 6720, 8640};
    for (int k = 0; k < 5; ++k) {
        plat::Line& line = viiva.add(k);
        line.setPoints(lineX[k], k == 1 ? 480 : 600, lineX[k], 4200);
        line.setBorderColour(purple);
    }
    for (int s = 0; s < 4; ++s) {
        rule(jannemittaviiva.add(s), lineX[s] + 120, 480, lineX[s + 1] - 120);
        place(jannemitta.add(s), 0, 120, 975, 255, Alignment::Centre);
    }
    for (int j = 0; j < 3; ++j)
        place(tukiText.add(j), 0, 360, 975, 255, Alignment::Centre, purple);

    // The bars of row 2, shear, start hidden; they are numbers 2, 9, 10, 19, 20 and 27.
    for (int g = 0; g < 30; ++g) {
        const int row = greenBarRow(g);
        bar(jatkopalkki1.add(g), row, green).setVisible(row != 2);
    }
    // Bar b belongs to span b / 5 and row b % 5, so bar 13 is row 3 of span 2. The two label
    // arrays that follow this numbering, Label2 and muutos, must keep it.
    for (int b = 0; b < 20; ++b)
        bar(nollapalkki.add(b), b % 5, blue);
    for (int b = 0; b < 20; ++b)
        place(Label2.add(b), 0, valueTop(b % 5), 735, 225, Alignment::Left, blue, true);
    // Transparent like the blue values: in a narrow span a green label lies over
    // the blue value of its row, and must not blot it out while it is empty.
    for (int g = 0; g < 30; ++g)
        place(Label3.add(g), 0, valueTop(greenBarRow(g)), 615, 225, Alignment::Left,
              g == 5 ? Colour::rgb(0, 64, 64) : darkGreen, true);
    // White and transparent because these labels lie on the blue bars, at the same top and height.
    for (int b = 0; b < 20; ++b)
        place(muutos.add(b), 0, barTop(b % 5), 735, 255, b == 11 ? Alignment::Right : Alignment::Centre,
              Colour::white(), true);

    constexpr double propWidths[4] = {855, 855, 735, 735};
    for (int s = 0; s < 4; ++s)
        place(työtuki.add(s), 0, 4200, propWidths[s], 255, Alignment::Centre);
    // Drawn once and given to all 31 boxes.
    const plat::Picture arrow = arrowPicture();
    for (int k = 0; k <= 30; ++k) {
        plat::PictureBox& box = nuoli.add(k);
        box.move(0, 3980, 135, 255);
        box.setBorderStyle(plat::BorderStyle::None);
        box.setBackColour(Colour::white());
        box.setPicture(arrow);
        box.setVisible(false);
    }
    for (int j = 0; j < 3; ++j)
        place(Omega.add(j), 0, 4440, 1215, 255, Alignment::Centre, red);
    // The first label is wider because showSummary appends the unit to the reaction of support 0.
    for (int k = 0; k < 5; ++k)
        place(tukivoima.add(k), 0, 4800, k == 0 ? 1215 : 975, 255, Alignment::Left, Colour::windowText(), true);
    for (int s = 0; s < 4; ++s) {
        place(kentta.add(s), 0, 5160, 705, 255, Alignment::Centre, blue);
        phi(kf.add(s), 5100, navy);
        place(kenttatartunta.add(s), 0, 5640, 705, 255, Alignment::Centre, blue);
    }
    for (int j = 0; j < 3; ++j) {
        place(tuki.add(j), 0, 5160, 705, 255, Alignment::Centre, purple);
        phi(tf.add(j), 5100, purple);
        place(tukitartunta.add(j), 0, 5640, 705, 255, Alignment::Centre, purple);
    }
}

void tulokset::Form_Load()
{
    Program& p = program_;
    setCaption(p.Text(903));
    menus_ = BuildResultsWindowMenus(p, *this);
    // The window is designed by its client area, below the menu bar.
    setClientSize(8895, 7065);
    // Both start at 0, so the window goes to the upper left corner if the reader leaves them
    // unchanged.
    short left = 0;
    short top = 0;
    files::ReadWindowPosition(2, left, top);
    move(left, top);
    SetResultsWindowItems(p, true);

    Label5.setCaption(p.Text(880));
    Label7.setCaption(p.Text(881));
    // Texts 882 to 886 follow the row order of the chart, bending first and fire last.
    for (int r = 0; r < 5; ++r)
        Label1(r).setCaption(p.Text(882 + r));
    Label6.setCaption(p.Text(887));
    Kontrollio.setCaption(p.Text(888));
    Label12.setCaption(p.Text(889));
    Label8.setCaption(p.Text(890));
    Label10.setCaption(p.Text(891));
    Label17.setCaption(p.Text(892));
    Label14.setCaption(p.Text(893));
    Label16.setCaption(p.Text(894));
    Label13.setCaption(p.Text(895));
    Label9.setCaption(p.Text(898));
    Command3.setCaption(p.Text(871));
    Command2.setCaption(p.Text(972));
    Command1.setCaption(p.Text(973));
    raporttiCmd.setCaption(p.Text(974));
    for (int j = 0; j < 3; ++j)
        tukiText(j).setCaption(p.Text(975) + " " + std::to_string(j + 1));
}

// Needs a loaded window, since Form_Load is what fills menus_.
plat::MenuItem& tulokset::printItem() { return menus_->file(6); }

// Focus goes to the window first and to the field last, so the user can type at once. The other
// two change buttons work the same way.
void tulokset::Command3_Click()
{
    liittolev& main = program_.mainWindow.get();
    main.show();
    main.setFocus();
    main.betonilaatu.setFocus();
}

// Focus lands on the bar list of span 0, whichever span failed.
void tulokset::Command2_Click()
{
    mitoitus& spans = program_.spanWindow.get();
    spans.show();
    spans.setFocus();
    spans.kenttäteräs(0).setFocus();
}

void tulokset::Command1_Click()
{
    mitoitus& spans = program_.spanWindow.get();
    spans.show();
    spans.setFocus();
    spans.tukiteräs(0).setFocus();
}

void tulokset::raporttiCmd_Click() { program_.PrintDesignReport(); }

namespace {

// The value text of a length: its integer part with a leading blank when not negative.
std::string lengthText(double x) { return plat::numberText(plat::intFloor(x)); }

// A label that is not shown keeps its old caption. Lengths are rounded down, so 187.9 appears as
// 187.
void showAnchorage(plat::Label& label, const calc::Anchorage& anchorage)
{
    label.setVisible(anchorage.shown);
    if (anchorage.shown)
        label.setCaption(lengthText(anchorage.length));
}

}  // namespace

// The support number counts inner supports from 0. The anchorage label is updated on every call,
// but a support without an omega leaves its omega label alone.
void tulokset::showSupport(const calc::SupportShown& support)
{
    const int k = support.support;
    showAnchorage(tukitartunta(k), support.anchorage);
    if (!support.omega)
        return;
    plat::Label& omega = Omega(k);
    switch (support.omega->kind) {
    case calc::OmegaShown::Kind::OverLimit:
        // The choice of kind was made by the calculation; the limit here is plain text. An omega
        // of 0.42 reads "0.42>0.35".
        omega.setCaption(plat::format(support.omega->omega, "0.00") + ">0.35");
        omega.setForeColour(red);
        omega.setVisible(true);
        break;
    case calc::OmegaShown::Kind::Value:
        omega.setCaption(plat::format(support.omega->omega, "0.00"));
        omega.setForeColour(darkGreen);
        omega.setVisible(true);
        break;
    case calc::OmegaShown::Kind::Empty:
        // Clears the text only; visibility and colour stay as they were.
        omega.setCaption("");
        break;
    }
}

void tulokset::ShowDesignResult(const calc::DesignResult& result)
{
    const int n = result.spanCount;
    // The second bound keeps the index inside the spans array should the count ever exceed it.
    for (int i = 0; i < n && i < calc::kMaxSpans; ++i) {
        const calc::SpanShown& span = result.spans[i];
        if (span.length)
            jannemitta(i).setCaption(plat::format(*span.length, "###### mm"));
        if (span.spanBarAnchorage)
            showAnchorage(kenttatartunta(i), *span.spanBarAnchorage);
        // Both sides of pass 0 come before those of pass 1. Supports are shown in pass 1 only,
        // each just before the chart step of its side. If two spans report the same support, the
        // later one stays on the screen.
        for (int pass = 0; pass <= 1; ++pass) {
            for (int side = 0; side <= 1; ++side) {
                if (pass == 1 && span.supports[side])
                    showSupport(*span.supports[side]);
                if (const auto& step = span.chart[calc::SpanShown::chartSlot(pass, side)])
                    chartStep(*step);
            }
        }
        // Three states: no value means the run did not get to a verdict and the status is left
        // alone, true gives blue text 976, false red text 977.
        if (span.designed) {
            stPnl(i).setForeColour(*span.designed ? blue : red);
            stPnl(i).setCaption(program_.Text(*span.designed ? 976 : 977));
        }
    }
    if (result.summary)
        showSummary(result);
}

// The caller must have checked that the summary is present.
void tulokset::showSummary(const calc::DesignResult& result)
{
    const calc::RunSummary& summary = *result.summary;
    const int n = result.spanCount;
    // Omegas that showSupport has just made visible are hidden again. The print item and the
    // report button are not enabled, so they stay as the layout set them.
    if (!summary.designed) {
        for (int k = 0; k < 3; ++k)
            Omega(k).setVisible(false);
        SetResistancesMenuItems(program_, false);
        return;
    }
    ShowCastingProps(summary.props, n);
    if (summary.reactionsShown) {
        // A slab of n spans has n + 1 supports, hence the inclusive bound: four spans use all five
        // labels. Dividing by 1000 gives kN/m, so 12340 reads "12.34", with the unit after the
        // first value.
        for (int k = 0; k <= n; ++k) {
            std::string caption = plat::format(summary.reactions[k] / 1000, "####.00");
            if (k == 0)
                caption += " kN/m";
            tukivoima(k).setCaption(caption);
            tukivoima(k).setVisible(true);
        }
    }
    printItem().setEnabled(true);
    raporttiCmd.setEnabled(true);
    SetResistancesMenuItems(program_, true);
}

}  // namespace vm
