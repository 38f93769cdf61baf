// The bars and value labels of a chart step, from the admissible spans of the
// run's records: the blue bar of the simply supported span, the shear value
// that the support reinforcement replaces, and the green bars of the extra
// span over an inner support for the first, last and inner spans.
#include "calc/DesignCalculation.h"
#include "results/ResultsFixture.h"
#include "results/tulokset.h"

#include <memory>

using namespace vm;

namespace {

using calc::admissibleIndex;

class ChartStep : public ResultsTest {
protected:
    tulokset& layout(const std::vector<std::string>& lengths)
    {
        startWith(lengths);
        tulokset& r = program->resultsWindow.get();
        r.LayoutResultsChart(ReadDesignFields(*program));
        return r;
    }
    // Criterion c of span i: the admissible spans of both passes.
    void admissible(int i, int c, double simple, double continuous)
    {
        records->results.admissibleSpans[admissibleIndex(0, c, i)] = simple;
        records->results.admissibleSpans[admissibleIndex(1, c, i)] = continuous;
    }
    void everyCriterion(int i, double simple, double continuous)
    {
        for (int c = 0; c < 5; ++c)
            admissible(i, c, simple, continuous);
    }
    void step(int span, int pass, int side, double L, double bars = 0, double simpleShear = 0, short fire = 0)
    {
        calc::ChartStep s;
        s.span = span;
        s.spanCount = program->spanCount;
        s.pass = pass;
        s.side = side;
        s.spanLength = L;
        s.fireClass = fire;
        s.supportBarArea = bars;
        s.simpleShearSpan = simpleShear;
        if (side == 0)
            for (int c = 0; c < 5; ++c)
                records->firstSideSpans[admissibleIndex(pass, c, span)] =
                    records->results.admissibleSpans[admissibleIndex(pass, c, span)];
        for (int c = 0; c < 5; ++c) {
            s.simple[c] = records->results.admissibleSpans[admissibleIndex(0, c, span)];
            s.continuous[c] = records->results.admissibleSpans[admissibleIndex(1, c, span)];
            s.firstSide[c] = records->firstSideSpans[admissibleIndex(1, c, span)];
        }
        program->resultsWindow->chartStep(s);
    }

    std::unique_ptr<calc::DesignCalculation> records = std::make_unique<calc::DesignCalculation>();
};

TEST_F(ChartStep, ASingleSpanGetsBlueBarsFromItsLeftSupport)
{
    tulokset& r = layout({"4800"});
    admissible(0, 0, 6000, 6000);     // longer than L: cut to the column
    admissible(0, 1, 2400, 2400);
    admissible(0, 2, 0, 0);           // hidden
    admissible(0, 3, 4800.7, 4800.7);
    admissible(0, 4, 4800, 4800);     // no fire requirement
    step(0, 0, 0, 4800, 0, 0, -1);
    step(0, 1, 0, 4800, 0, 0, -1);
    const double widths[5] = {7680, 3840, 0, 7680, 7680};
    const char* values[5] = {" 6000", " 2400", " 0", " 4800", " 4800"};
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(r.nollapalkki(c).left(), 960);
        EXPECT_EQ(r.nollapalkki(c).width(), widths[c]);
        EXPECT_EQ(r.nollapalkki(c).visible(), c != 2);
        EXPECT_EQ(r.Label2(c).caption(), values[c]);
        if (c != 2) {
            EXPECT_FALSE(r.jatkopalkki1(c).visible());
            EXPECT_EQ(r.jatkopalkki1(c).width(), 0);
        }
        EXPECT_EQ(r.Label3(c).caption(), "");
        EXPECT_EQ(r.muutos(c).caption(), "");
    }
}

TEST_F(ChartStep, SupportBarsReplaceTheShearValueAndShowItsDecrease)
{
    // Two spans of 4000: X = 960, 4800, 8640; span 1 is the last span.
    tulokset& r = layout({"4000", "4000"});
    everyCriterion(1, 3000, 3000);
    admissible(1, 2, 3500.2, 3500.2);
    step(1, 0, 0, 4000);
    EXPECT_FLOAT_EQ(r.nollapalkki(7).left(), 8640 - 3500.2 / 4000 * 3840);
    records->results.admissibleSpans[admissibleIndex(1, 2, 1)] = 3150;
    step(1, 1, 0, 4000, 335, 3500.2);
    EXPECT_EQ(r.Label2(7).caption(), " 3150");
    EXPECT_EQ(r.muutos(7).caption(), "-351");
    EXPECT_TRUE(r.muutos(7).visible());
    EXPECT_FLOAT_EQ(r.nollapalkki(7).width(), 3150.0 / 4000 * 3840);
    EXPECT_FLOAT_EQ(r.nollapalkki(7).left(), 8640 - 3150.0 / 4000 * 3840);
    EXPECT_EQ(r.barWidths[6 + 15], r.barWidths[7 + 15]);
    // No green bar in the shear row, and an increase shows nothing.
    EXPECT_FALSE(r.jatkopalkki1(9).visible());
    records->results.admissibleSpans[admissibleIndex(1, 2, 1)] = 3600;
    step(1, 1, 0, 4000, 335, 3500.2);
    EXPECT_EQ(r.muutos(7).caption(), "");
}

TEST_F(ChartStep, TheFirstSpanSplitsItsExtraSpanAtTheSpanLength)
{
    tulokset& r = layout({"4000", "4000"});
    admissible(0, 0, 4500, 5000);   // already beyond L: the whole extra on the bar
    admissible(0, 1, 3000, 4500);   // reaches beyond L: green up to L, the rest on the bar
    admissible(0, 3, 3000, 3800.5); // within L
    admissible(0, 4, 3000, 2500);   // no gain
    admissible(0, 2, 3000, 3000);
    step(0, 0, 0, 4000);
    step(0, 1, 0, 4000, 335, 3000);
    EXPECT_EQ(r.Label3(0).caption(), "");
    EXPECT_EQ(r.muutos(0).caption(), "+ 500");
    EXPECT_EQ(r.Label3(1).caption(), " 1000");
    EXPECT_EQ(r.muutos(1).caption(), "+ 500");
    EXPECT_EQ(r.Label3(3).caption(), " 800");
    EXPECT_EQ(r.muutos(3).caption(), "");
    EXPECT_EQ(r.Label3(4).caption(), "");
    for (int g : {0, 1, 3, 4}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(r.jatkopalkki1(g).left(), 960);
        EXPECT_TRUE(r.jatkopalkki1(g).visible());
    }
    EXPECT_EQ(r.jatkopalkki1(1).width(), 3840);
    EXPECT_FLOAT_EQ(r.jatkopalkki1(3).width(), 3800.5 / 4000 * 3840);
}

TEST_F(ChartStep, TheLastSpansGreenBarsEndAtTheRightSupport)
{
    // Two spans of 4000: span 1 runs from 4800 to 8640 (w = 3840).
    tulokset& r = layout({"4000", "4000"});
    everyCriterion(1, 3000, 3000);
    admissible(1, 0, 3000, 3800);   // within L
    admissible(1, 1, 3000, 0);      // no continuous span: the bar goes
    admissible(1, 3, 3000, 4500);   // reaches beyond L
    step(1, 0, 0, 4000);
    step(1, 1, 0, 4000, 335, 3000);
    EXPECT_FLOAT_EQ(r.jatkopalkki1(5).width(), 3648);
    EXPECT_FLOAT_EQ(r.jatkopalkki1(5).left(), 8640 - 3648);
    EXPECT_EQ(r.Label3(5).caption(), " 800");
    EXPECT_FALSE(r.jatkopalkki1(7).visible());
    EXPECT_EQ(r.Label3(7).caption(), "");
    EXPECT_EQ(r.jatkopalkki1(11).left(), 4800);
    EXPECT_EQ(r.Label3(11).caption(), " 1000");
    EXPECT_EQ(r.muutos(8).caption(), "+ 500");
    // A continuous span again shows the bar that the last step hid.
    admissible(1, 1, 3000, 3400);
    step(1, 1, 0, 4000, 335, 3000);
    EXPECT_TRUE(r.jatkopalkki1(7).visible());
    EXPECT_EQ(r.Label3(7).caption(), " 400");
}

// Three spans of 3000, 6000, 3000: the inner span's column runs from 2880
// to 6720 (w = 3840).
TEST_F(ChartStep, EqualExtrasThatOvershootFillTheInnerColumn)
{
    tulokset& r = layout({"3000", "6000", "3000"});
    everyCriterion(1, 4000, 5500);
    step(1, 0, 0, 6000);
    step(1, 0, 1, 6000);
    step(1, 1, 0, 6000, 335);
    // Side 0: the green bar from the left support, the blue bar ending with it.
    EXPECT_EQ(r.jatkopalkki1(5).left(), 2880);
    EXPECT_EQ(r.Label3(5).caption(), " 1500");
    EXPECT_EQ(r.nollapalkki(5).left(), 2880 + 3520 - 2560);
    step(1, 1, 1, 6000, 335);
    for (int g : {5, 6}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(r.jatkopalkki1(g).left(), 2880);
        EXPECT_EQ(r.jatkopalkki1(g).width(), 3840);
        EXPECT_EQ(r.Label3(g).caption(), " 1000");
    }
    // The blue bar, 2560 long, centred in the gap.
    EXPECT_EQ(r.nollapalkki(5).left(), 3520);
    EXPECT_EQ(r.muutos(5).caption(), "+ 1000");
}

TEST_F(ChartStep, AnExtraFromTheRightSupportAloneEndsAtThatSupport)
{
    tulokset& r = layout({"3000", "6000", "3000"});
    everyCriterion(1, 4000, 4000);
    step(1, 0, 0, 6000);
    step(1, 0, 1, 6000);
    step(1, 1, 0, 6000);            // the left support has no bars
    EXPECT_FALSE(r.jatkopalkki1(5).visible());
    everyCriterion(1, 4000, 5000);
    records->results.admissibleSpans[admissibleIndex(1, 2, 1)] = 4000;
    step(1, 1, 1, 6000, 335);
    EXPECT_EQ(r.jatkopalkki1(6).left() + r.jatkopalkki1(6).width(), 6720);
    EXPECT_EQ(r.nollapalkki(5).left(), r.jatkopalkki1(6).left());
    EXPECT_EQ(r.Label3(6).caption(), " 1000");
    EXPECT_EQ(r.muutos(5).caption(), "");
}

TEST_F(ChartStep, AnInnerSpanBeyondItsLengthOrWithoutGainKeepsItsBarsInTheColumn)
{
    // Three spans: span 1 runs from 2880 to 6720 (w = 3840), its middle at 4800.
    tulokset& r = layout({"3000", "6000", "3000"});
    everyCriterion(1, 3000, 3000);
    admissible(1, 0, 3000, 6500);   // the left extra reaches past L
    admissible(1, 1, 6500, 7000);   // the simply supported span already past L
    admissible(1, 4, 3000, 4000);   // an extra from the left support only
    step(1, 0, 0, 6000);
    step(1, 0, 1, 6000);
    step(1, 1, 0, 6000, 335);
    // Bending: the green bar fills the column, the blue bar ends at the right support.
    EXPECT_EQ(r.jatkopalkki1(5).left(), 2880);
    EXPECT_EQ(r.jatkopalkki1(5).width(), 3840);
    EXPECT_EQ(r.nollapalkki(5).left(), 6720 - 1920);
    EXPECT_EQ(r.Label3(5).caption(), " 3000");
    EXPECT_EQ(r.muutos(5).caption(), "+ 500");
    // Deflection: the whole extra on the bar.
    EXPECT_EQ(r.jatkopalkki1(7).left(), r.nollapalkki(6).left());
    EXPECT_EQ(r.muutos(6).caption(), "+ 500");

    admissible(1, 1, 6500, 7200);
    admissible(1, 4, 3000, 3000);
    step(1, 1, 1, 6000, 335);
    EXPECT_EQ(r.jatkopalkki1(8).left(), r.nollapalkki(6).left());
    EXPECT_EQ(r.muutos(6).caption(), "+ 1200");
    // Bond, no gain from either support: both green bars under the blue one.
    for (int g : {11, 12}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(r.jatkopalkki1(g).left(), 3840);
        EXPECT_EQ(r.jatkopalkki1(g).width(), 1920);
    }
    EXPECT_EQ(r.muutos(8).caption(), "");
    // Fire: no extra from the right support; its green bar, labelled 0, goes.
    EXPECT_EQ(r.Label3(14).caption(), " 0");
    EXPECT_FALSE(r.jatkopalkki1(14).visible());
    EXPECT_TRUE(r.jatkopalkki1(13).visible());
}

}  // namespace
