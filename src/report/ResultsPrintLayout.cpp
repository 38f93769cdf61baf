#include "report/ResultsPrintLayout.h"

#include "results/tulokset.h"
#include "program/Program.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vm {

using plat::Colour;
using plat::PointF;

namespace {

constexpr int pictureWidth = 381;
constexpr int pictureHeight = 313;

// The slab in the picture (pixels).
constexpr double slabLeft = 56;
constexpr double slabRight = 346;
constexpr double slabTop = 44;
constexpr double slabBottom = 236;
constexpr double barX = 318;

void arrowHead(plat::Picture& p, PointF from, PointF to)
{
    // A small filled head at `to`, pointing away from `from`.
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0)
        return;
    const double ux = dx / length, uy = dy / length;
    const double size = 7, half = 3;
    const PointF base{to.x - ux * size, to.y - uy * size};
    p.polygon({to, {base.x - uy * half, base.y + ux * half}, {base.x + uy * half, base.y - ux * half}},
              Colour::black(), Colour::black());
}

void arrow(plat::Picture& p, PointF from, PointF to)
{
    p.line(from.x, from.y, to.x, to.y);
    arrowHead(p, from, to);
}

// A vertical dimension from y1 to y2 at x with ticks and its text beside it.
void dimension(plat::Picture& p, double x, double y1, double y2, const std::string& text, double textX)
{
    p.line(x, y1, x, y2);
    p.line(x - 4, y1, x + 4, y1);
    p.line(x - 4, y2, x + 4, y2);
    arrowHead(p, {x, y2}, {x, y1});
    arrowHead(p, {x, y1}, {x, y2});
    p.text(textX + 4, (y1 + y2) / 2 - 7, text, plat::Font{"Arial", 8, false});
}

}  // namespace

plat::Picture CrossSectionPicture(int sheetProfile)
{
    const bool profile93 = sheetProfile == 1;
    plat::Picture p(pictureWidth, pictureHeight, Colour::white());

    // The slab's outline, dashed, and its thickness h on the left.
    const auto dash = plat::Picture::LineStyle::Dash;
    p.line(slabLeft, slabTop, slabRight, slabTop, Colour::black(), 1, dash);
    p.line(slabLeft, slabTop, slabLeft, slabBottom, Colour::black(), 1, dash);
    p.line(slabRight, slabTop, slabRight, slabBottom, Colour::black(), 1, dash);
    p.line(30, slabTop, slabLeft - 4, slabTop);
    p.line(30, slabBottom, slabLeft - 4, slabBottom);
    p.line(36, slabTop, 36, slabBottom);
    arrowHead(p, {36, slabBottom}, {36, slabTop});
    arrowHead(p, {36, slabTop}, {36, slabBottom});
    p.text(22, (slabTop + slabBottom) / 2 - 8, "h", plat::Font{"Arial", 10, true});

    // The sheet along the bottom with one trapezoidal rib: about a third of the
    // slab's height for profile 45, two thirds for profile 93.
    const double ribHeight = (slabBottom - slabTop) * (profile93 ? 2.0 / 3.0 : 1.0 / 3.0);
    const double ribTop = slabBottom - ribHeight;
    // The rib of profile 93 is wide enough for the fire bar's caption, which
    // stands inside it.
    const double web = profile93 ? 30 : 22;
    const double ribFoot = profile93 ? 80 : 92, ribWidth = profile93 ? 170 : 120;
    const std::vector<PointF> sheet{{slabLeft, slabBottom},
                                    {ribFoot, slabBottom},
                                    {ribFoot + web, ribTop},
                                    {ribFoot + ribWidth - web, ribTop},
                                    {ribFoot + ribWidth, slabBottom},
                                    {slabRight, slabBottom}};
    for (size_t i = 0; i + 1 < sheet.size(); ++i)
        p.line(sheet[i].x, sheet[i].y, sheet[i + 1].x, sheet[i + 1].y, Colour::black(), 3);
    // The marks on the bottom flanges.
    for (double x : {66.0, 78.0, ribFoot + ribWidth + 14, ribFoot + ribWidth + 26, slabRight - 30, slabRight - 18})
        p.rectangle(x, slabBottom + 2, 6, 4, Colour::black(), Colour::black());

    // The framed sheet name.
    p.rectangle(slabLeft, 8, 92, 24);
    p.text(slabLeft + 8, 12, profile93 ? "Valmora 93" : "Valmora 45", plat::Font{"Arial", 9, true});

    // The three bars on the right with their distances from the faces (mm):
    // the support bar 20 below the top, the span bar for fire 40 above the
    // bottom, the span bar 10 above the bottom.
    const double mm = (slabBottom - slabTop) / 140.0;
    const double supportY = slabTop + 20 * mm, fireY = slabBottom - 40 * mm, spanY = slabBottom - 10 * mm;
    for (double y : {supportY, fireY, spanY})
        p.ellipse(barX - 5, y - 5, 10, 10, Colour::black(), Colour::black());
    dimension(p, 358, slabTop, supportY, "20", 362);
    dimension(p, 336, fireY, slabBottom, "40", 362);
    dimension(p, 358, spanY, slabBottom, "10", 362);
    p.line(barX + 6, fireY, 340, fireY);
    p.line(barX + 6, spanY, 362, spanY);
    p.line(barX + 6, supportY, 362, supportY);

    // An arrow to each bar from where its caption stands.
    arrow(p, {252, 64}, {barX - 7, supportY});
    if (profile93)
        arrow(p, {236, 214}, {barX - 7, fireY + 2});
    else
        arrow(p, {252, 150}, {barX - 7, fireY - 2});
    arrow(p, {228, 267}, {barX - 6, spanY + 4});
    return p;
}

void SetResultsLayout(Program& program, short layout)
{
    tulokset& w = program.resultsWindow.get();
    plat::Control* bars[] = {&w.Panel3D1, &w.Panel3D2, &w.Panel3D3, &w.Label13, &w.mitoitustilanne, &w.raporttiCmd,
                             &w.Label9};
    plat::PictureBox& picture = w.laattakuva(0);
    if (layout == 0) {
        w.hide();
        w.setHeight(16000);
        for (plat::Control* bar : bars)
            bar->setVisible(false);
        picture.move(1440, 6390, 5755, 6000);
        picture.setBorderStyle(plat::BorderStyle::None);
        picture.setBackColour(Colour::white());
        picture.setVisible(true);
        picture.setPicture(CrossSectionPicture(program.sheetProfile));

        const plat::Font caption{"Times New Roman", 12, false};
        struct Place {
            plat::Label& label;
            int offset;
            double left, top, width, height;
            bool right;
        };
        const bool profile93 = program.sheetProfile == 1;
        const Place places[] = {
            {w.Tukiteräs, 1400, 1320, 840, 2415, 255, true},
            {w.Paloteräs, 1401, profile93 ? 1560.0 : 1800.0, profile93 ? 3000.0 : 1920.0, 1935, 615, false},
            {w.KenttaTeras, 1402, 1200, 3885, 2175, 255, true},
            {w.Huomatus, 1403, 360, 4200, 5415, 735, false},
        };
        for (const Place& place : places) {
            place.label.setFont(caption);
            place.label.setBackStyle(plat::BackStyle::Transparent);
            place.label.setAlignment(place.right ? plat::Alignment::Right : plat::Alignment::Left);
            place.label.move(place.left, place.top, place.width, place.height);
            place.label.setCaption(program.Text(place.offset) + " ");
        }
        w.Huomatus.setFontBold(true);
        // A caption taller than its place grows downward, so that it is not cut.
        for (const Place& place : places)
            place.label.setHeight(std::max(place.height, plat::captionArea(place.label).bottom));
    } else {
        w.setHeight(7740);
        for (plat::Control* bar : bars)
            bar->setVisible(true);
        picture.setVisible(false);
        picture.setTop(7600);
        w.show();
        w.Panel3D1.setVisible(true);
    }
}

}  // namespace vm
