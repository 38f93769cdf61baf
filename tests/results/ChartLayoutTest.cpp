// The chart's layout before a design run: support lines in proportion to the
// span lengths, every label and bar placed, cleared and shown or hidden for
// the span count, the report commands off.
#include "platform/forms/Menu.h"
#include "results/ResultsFixture.h"
#include "results/tulokset.h"

#include <cmath>

using namespace vm;

namespace {

// Lays the results chart out for given span lengths and checks where its lines, labels and bars
// end up, without a design run. Support lines share the stretch from 960 to 8640: each stands at
// 960 plus 7680 times the length so far over the rounded total. The other positions follow from
// these lines and from the middles of the spans. Repeated layouts in one test use the same window,
// so what an earlier layout left behind is tested as well.
class ChartLayout : public ResultsTest {
protected:
    // Lays the chart out for the span lengths (the span data window's texts).
    tulokset& layout(const std::vector<std::string>& lengths)
    {
        // Lets a test start the program itself to choose bar names before the first layout, and
        // keeps the window for later ones.
        if (!program)
            startWith(lengths);
        return layOut(lengths);
    }
    std::vector<double> supportLines(tulokset& r, int n)
    {
        // n spans have n + 1 support lines, the two chart edges included.
        std::vector<double> x;
        for (int k = 0; k <= n; ++k)
            x.push_back(r.viiva(k).x1());
        return x;
    }
};

TEST_F(ChartLayout, OneSpanFillsTheChart)
{
    tulokset& r = layout({"4800"});
    EXPECT_EQ(supportLines(r, 1), (std::vector<double>{960, 8640}));
    EXPECT_EQ(r.viiva(1).x2(), 8640);
    for (int k = 2; k <= 4; ++k)
        EXPECT_FALSE(r.viiva(k).visible()) << k;
    // The span's middle is 4800, and this label starts 487.5 before it, half of a width of 975.
    EXPECT_EQ(r.jannemitta(0).left(), 4312.5);
    EXPECT_EQ(r.työtuki(0).left(), 4372.5);
    EXPECT_EQ(r.stPnl(0).left(), 4192.5);
    // The dimension line stops 120 short of the support line at either end.
    EXPECT_EQ(r.jannemittaviiva(0).x1(), 1080);
    EXPECT_EQ(r.jannemittaviiva(0).x2(), 8520);
    EXPECT_EQ(r.tukivoima(0).left(), 1000);
    EXPECT_EQ(r.tukivoima(0).alignment(), plat::Alignment::Left);
    // Mirrors the first label: that one starts 40 inside the line at 960, and this one, 975 wide,
    // ends at 8600, 40 inside 8640.
    EXPECT_EQ(r.tukivoima(1).left(), 7625);
    EXPECT_EQ(r.tukivoima(1).alignment(), plat::Alignment::Right);
    for (int k = 2; k <= 4; ++k)
        EXPECT_FALSE(r.tukivoima(k).visible());
    for (int g = 0; g < 5; ++g) {
        // 700 left of the last support line, the same distance as before the inner support in the
        // two-span test.
        EXPECT_EQ(r.Label3(g).left(), 7940) << g;
        EXPECT_EQ(r.jatkopalkki1(g).width(), 1) << g;
    }
    EXPECT_FALSE(r.Kontrollio.visible());
    for (int j = 0; j < 3; ++j)
        for (plat::Control* c : {static_cast<plat::Control*>(&r.tukiText(j)), static_cast<plat::Control*>(&r.Omega(j)),
                                 static_cast<plat::Control*>(&r.tuki(j)), static_cast<plat::Control*>(&r.tf(j)),
                                 static_cast<plat::Control*>(&r.tukitartunta(j))})
            EXPECT_FALSE(c->visible()) << j;
    for (int s = 1; s < 4; ++s)
        EXPECT_FALSE(r.stPnl(s).visible());
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(r.nollapalkki(b).left(), 4800);
}

TEST_F(ChartLayout, TwoSpansStandInProportion)
{
    // The program must exist before a bar name can be chosen, and layout() then finds it running.
    startWith({"4000", "6000"});
    spans().tukinimi(0).setListIndex(2);
    tulokset& r = layout({"4000", "6000"});
    // The first span takes 4000 of 10000, which is 3072 of 7680, so the inner support stands at
    // 960 + 3072 = 4032.
    EXPECT_EQ(supportLines(r, 2), (std::vector<double>{960, 4032, 8640}));
    EXPECT_EQ(r.tukiText(0).left(), 3544.5);
    EXPECT_EQ(r.Omega(0).left(), 3424.5);
    for (int g : {0, 1, 3, 4}) {
        // Bars of the first span start at its middle, (960 + 4032) / 2 = 2496; those of the second
        // start at (4032 + 8640) / 2 = 6336.
        EXPECT_EQ(r.jatkopalkki1(g).left(), 2496) << g;
        EXPECT_EQ(r.Label3(g).left(), 3332) << g;
        EXPECT_TRUE(r.jatkopalkki1(g).visible()) << g;
    }
    for (int g : {5, 7, 11, 13}) {
        EXPECT_EQ(r.jatkopalkki1(g).left(), 6336) << g;
        // These labels stand 70 to the right of the support line, while the first span's stand 700
        // to its left.
        EXPECT_EQ(r.Label3(g).left(), 4102) << g;
    }
    for (int g : {2, 6, 8, 9, 10, 12, 14, 15})
        EXPECT_FALSE(r.jatkopalkki1(g).visible()) << g;
    // Centred on the support: 4032 - 487.5.
    EXPECT_EQ(r.tukivoima(1).left(), 3544.5);
    EXPECT_EQ(r.tukivoima(1).alignment(), plat::Alignment::Centre);
    EXPECT_EQ(r.tukivoima(2).left(), 7625);
    EXPECT_TRUE(r.tuki(0).visible());
    EXPECT_EQ(r.tuki(0).caption(), spans().tukinimi(0).text());
    EXPECT_EQ(r.tuki(0).left() - r.tf(0).left(), 67.5);
    EXPECT_EQ(r.tukitartunta(0).left(), r.tuki(0).left());
    EXPECT_TRUE(r.Kontrollio.visible());
}

TEST_F(ChartLayout, FourSpansPlaceTheirStatusPanels)
{
    tulokset& r = layout({"3000", "6000", "6000", "3000"});
    // The total is 18000, so 3000 takes 1280 and 6000 takes 2560 of the width.
    EXPECT_EQ(supportLines(r, 4), (std::vector<double>{960, 2240, 4800, 7360, 8640}));
    // Panels start 607.5 before the middle of their span: 1600 gives 992.5. The third is the
    // exception, 60 further right than its middle of 6080 would give.
    const double lefts[4] = {992.5, 2912.5, 5532.5, 7392.5};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(r.stPnl(s).left(), lefts[s]);
        EXPECT_TRUE(r.stPnl(s).visible());
    }
    for (int g = 0; g < 30; ++g) {
        // Bars of the shear row stay hidden before a run, though their labels are shown.
        const bool shear = tulokset::greenBarRow(g) == 2;
        EXPECT_EQ(r.jatkopalkki1(g).visible(), !shear) << g;
        EXPECT_TRUE(r.Label3(g).visible()) << g;
    }
}

TEST_F(ChartLayout, TheSumOfTheLengthsIsRoundedHalvesToEven)
{
    // 3 x 3333.3 = 9999.9 -> 10000: the last span takes what the rounding left.
    tulokset& r = layout({"3333.3", "3333.3", "3333.3"});
    EXPECT_NEAR(r.viiva(1).x1(), 3519.97, 0.005);
    EXPECT_NEAR(r.viiva(2).x1(), 6079.95, 0.005);
    // Exact, where adding up three shares of 3333.3 / 10000 would end near 8639.92.
    EXPECT_EQ(r.viiva(3).x1(), 8640);
    // 5000.5 -> 5000 and 5001.5 -> 5002.
    layout({"2500.25", "2500.25"});
    // The tolerance tells the roundings apart: over 5000 the line stands at 4800.384, over 5001 at
    // 4799.616. This case rules out rounding halves up, and the next one rules out cutting them
    // off.
    EXPECT_NEAR(r.viiva(1).x1(), 2500.25 / 5000 * 7680 + 960, 0.001);
    layout({"2500.75", "2500.75"});
    EXPECT_NEAR(r.viiva(1).x1(), 2500.75 / 5002 * 7680 + 960, 0.001);
}

TEST_F(ChartLayout, ABarNameShowsItsNameSignAndAnchorage)
{
    startWith({"4000"});
    tulokset& r = layout({"4000"});
    // A new project has a blank bar name, for which name, sign and anchorage all stay hidden.
    EXPECT_EQ(spans().kenttänimi(0).text(), " ");
    EXPECT_FALSE(r.kentta(0).visible());
    EXPECT_FALSE(r.kf(0).visible());
    EXPECT_FALSE(r.kenttatartunta(0).visible());
    spans().kenttänimi(0).setListIndex(3);
    // The chosen name reaches the chart only with a new layout.
    layout({"4000"});
    EXPECT_EQ(r.kentta(0).caption(), spans().kenttänimi(0).text());
    EXPECT_TRUE(r.kentta(0).visible());
    EXPECT_EQ(r.kentta(0).left(), 4800 - 705.0 / 2);
    EXPECT_EQ(r.kf(0).left(), r.kentta(0).left() - 135);
    EXPECT_EQ(r.kenttatartunta(0).left(), r.kentta(0).left());
}

TEST_F(ChartLayout, EachLayoutUndoesTheLastAndResetsTheWindow)
{
    tulokset& r = layout({"4000"});
    // Traces such as a finished run could leave, set by hand so that no design run is needed.
    r.jannemitta(0).setCaption("4000 mm");
    r.Label2(0).setCaption(" 5000");
    r.työtuki(0).setCaption("2000");
    r.nuoli(3).setVisible(true);
    r.printItem().setEnabled(true);
    r.raporttiCmd.setEnabled(true);
    r.setWindowState(plat::Form::WindowState::Minimised);

    layout({"3000", "6000", "6000", "3000"});
    EXPECT_EQ(r.Label2(0).caption(), "");
    EXPECT_EQ(r.työtuki(0).caption(), "");
    EXPECT_EQ(r.jannemitta(0).caption(), "4000 mm");   // the run writes it
    EXPECT_FALSE(r.nuoli(3).visible());
    EXPECT_FALSE(r.printItem().enabled());
    EXPECT_FALSE(r.raporttiCmd.enabled());
    EXPECT_EQ(r.windowState(), plat::Form::WindowState::Normal);
    // The layout prepares the window but does not show it.
    EXPECT_FALSE(r.visible());
    EXPECT_EQ(r.width(), 8880);
    for (int k = 0; k <= 4; ++k)
        EXPECT_TRUE(r.viiva(k).visible()) << k;
    // Five bars per span, so four spans use all 20 and a single span keeps 0 to 4.
    for (int b = 0; b < 20; ++b)
        EXPECT_TRUE(r.nollapalkki(b).visible() && r.Label2(b).visible() && r.muutos(b).visible()) << b;
    for (int j = 0; j < 3; ++j)
        EXPECT_TRUE(r.tukiText(j).visible() && r.Omega(j).visible()) << j;

    // Going back from four spans to one must hide again what the wider layout has just shown.
    layout({"4000"});
    for (int k = 2; k <= 4; ++k)
        EXPECT_FALSE(r.viiva(k).visible()) << k;
    for (int b = 5; b < 20; ++b)
        EXPECT_FALSE(r.nollapalkki(b).visible() || r.Label2(b).visible() || r.muutos(b).visible()) << b;
    for (int g = 5; g < 30; ++g)
        EXPECT_FALSE(r.jatkopalkki1(g).visible() || r.Label3(g).visible()) << g;
    for (int s = 1; s < 4; ++s)
        EXPECT_FALSE(r.jannemitta(s).visible() || r.työtuki(s).visible() || r.stPnl(s).visible()) << s;
}

}  // namespace
