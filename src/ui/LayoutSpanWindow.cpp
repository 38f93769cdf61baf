#include "ui/LayoutSpanWindow.h"

#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <algorithm>
#include <array>

namespace vm {

namespace {

// The ten controls of span column i.
std::array<plat::Control*, 10> columnControls(mitoitus& w, int i)
{
    return {&w.jannemitta(i), &w.hyötykuorma(i), &w.Spin2(i), &w.pitkäaikaisosuus(i), &w.pintalaatanpaksuus(i),
            &w.palonkestoaika(i), &w.sallittutaipuma(i), &w.palokuorma(i), &w.laatanpaksuus(i), &w.LCPM(i)};
}

// The inputs of column i that the layout enables and disables: all but the
// up-down buttons, the fire load (its fire time decides) and the bond length.
std::array<plat::Control*, 7> columnInputs(mitoitus& w, int i)
{
    return {&w.jannemitta(i), &w.hyötykuorma(i), &w.pitkäaikaisosuus(i), &w.pintalaatanpaksuus(i),
            &w.laatanpaksuus(i), &w.palonkestoaika(i), &w.sallittutaipuma(i)};
}

// Hides and disables column i and parks its span frame and the support frame
// on its left beyond the right edge of the window.
void parkColumn(mitoitus& w, int i, double frameTop)
{
    w.Frame3D1(i).move(11000 + 100 * i, frameTop);
    if (i > 0)
        w.Frame3D2(i - 1).move(10900 + 100 * i, frameTop);
    for (plat::Control* c : columnControls(w, i))
        c->setVisible(false);
    for (plat::Control* c : columnInputs(w, i))
        c->setEnabled(false);
    w.LCPM(i).setEnabled(false);
}

void showColumn(mitoitus& w, int i)
{
    w.Frame3D1(i).move(2400 * i, 3960);
    if (i > 0)
        w.Frame3D2(i - 1).move(2400 * i - 1200, 3960);
    for (plat::Control* c : columnControls(w, i))
        c->setVisible(true);
    for (plat::Control* c : columnInputs(w, i))
        c->setEnabled(true);
    plat::TextBox& bond = w.LCPM(i);
    if (w.muuta.value() == 1) {
        bond.setEnabled(true);
        bond.setBackColour(w.jannemitta(1).backColour());
    } else {
        bond.setEnabled(false);
        bond.setText("");
        bond.setBackColour(w.ylaPnl.backColour());
    }
}

// With one span the action frame stands beside the span frame, below the
// strip of the additional reinforcement, so that the strip can take the whole
// width of the narrow window and show its text.
struct CountPlace {
    double sameLeft;
    double actionWidth;   // 0: the width of samaFrm
    double actionLeft;    // 0: the Left of samaFrm
    double actionTop;
    double width;
    double height;
};
constexpr CountPlace countPlaces[4] = {
    {3200, 0, 1440, 3960, 3200, 6400},
    {4800, 0, 0, 3600, 6120, 6270},
    {6480, 0, 0, 3600, 7820, 6270},
    {8160, 1200, 8400, 3600, 9630, 6270},
};
// The bottom of the reinforcement frames, where the action frame ends too.
constexpr double framesBottom = 3960 + 1575;

}  // namespace

void LayoutSpanWindow(Program& program)
{
    liittolev& main = program.mainWindow.get();
    main.setMousePointer(plat::MousePointer::Busy);
    const int count = program.spanCount;
    const int previous = program.previousSpanCount;
    if (count != previous && count >= 1 && count <= 4) {
        mitoitus& w = program.spanWindow.get();
        if (w.windowState() == plat::Form::WindowState::Minimised)
            w.setWindowState(plat::Form::WindowState::Normal);
        w.hide();
        if (program.ResultsVisible()) {
            program.RestoreResults();
            program.HideResults();
        }

        if (count < previous) {
            for (int i = count; i < previous; ++i)
                parkColumn(w, i, 3480);
        } else {
            if (previous == 0)
                for (int i = 1; i < 4; ++i)
                    parkColumn(w, i, 3960);
            for (int i = 0; i < count; ++i)
                showColumn(w, i);
            // What the ticked same-for-all boxes promise holds for the
            // columns shown now too.
            for (int i = std::max(previous, 1); i < count; ++i)
                w.TakeSharedValues(i);
        }

        const CountPlace& place = countPlaces[count - 1];
        w.samaFrm.move(place.sameLeft, 120);
        w.samatPnls(0).move(place.sameLeft, 0);
        w.toimintaPnl.setWidth(place.actionWidth > 0 ? place.actionWidth : w.samaFrm.width());
        w.toimintaPnl.move(place.actionLeft > 0 ? place.actionLeft : w.samaFrm.left(), place.actionTop);
        w.toimintaPnl.setHeight(framesBottom - place.actionTop);
        w.setWidth(place.width);
        w.setHeight(place.height);

        w.Line1.setX2(w.samatPnls(0).left() - 40);
        if (w.toimintaPnl.top() > w.lisaPnl.top())
            w.lisaPnl.setWidth(w.clientWidth());
        else
            w.lisaPnl.setWidth(w.toimintaPnl.left() - 40);
        w.ylaPnl.setWidth(w.clientWidth());
        w.show();
    }
    main.setMousePointer(plat::MousePointer::Default);
}

}  // namespace vm
