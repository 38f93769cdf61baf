// The span data window: the same-for-all rows, the fire-load enabling, the
// paired bar lists, the long-term share steps, the bond lengths and the layout
// for one to four spans.
#include "support/UserInput.h"
#include "support/ProgramFixture.h"
#include "results/tulokset.h"

#include <set>
#include <vector>

using namespace vm;

// Drives the span data window with simulated clicks, typing and list picks, then checks the texts,
// list indexes, enabled states and positions that result. Each test starts the program, either
// through startWith, which picks the span count in the main window, or by writing the count to the
// config first. Span, row and support indexes are zero-based, so n spans use columns 0 to n-1 and
// supports 0 to n-2. Many tests rest on the tick boxes in samatChk: a ticked row copies an edit to
// the spans in use, an unticked row lets them differ.
class SpanWindowTest : public ProgramTest {
protected:
    // Starts with the given number of spans chosen in the main window.
    mitoitus& startWith(int count)
    {
        // Any config text must be written before this call. A count of 1 needs no click because
        // the program starts with one span when the config names no other count.
        start();
        if (count != 1) {
            // EXPECT is used because the ASSERT macros return without a value and do not compile
            // in a function that returns a reference. The option index is one less than the count:
            // count 3 clicks aukkoja(2).
            EXPECT_TRUE(plat::user::click(main().aukkoja(count - 1)));
        }
        return spans();
    }
};

TEST_F(SpanWindowTest, NewProjectGivesTheDefaultsOfEverySpan)
{
    // Starts with four spans in use, so every column is filled without a click in the main window.
    config.write("[Titles]\nHoles=4\n");
    start();
    mitoitus& s = spans();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.jannemitta(k).text(), "");
        EXPECT_EQ(s.laatanpaksuus(k).text(), " 140");
        EXPECT_EQ(s.hyötykuorma(k).text(), "1.50");
        EXPECT_EQ(s.pitkäaikaisosuus(k).text(), "30");
        EXPECT_EQ(s.pintalaatanpaksuus(k).text(), "0");
        // Index 1 is the second entry of the list checked next, " 250". The leading blank is part
        // of the item text.
        EXPECT_EQ(s.sallittutaipuma(k).listIndex(), 1);
        EXPECT_EQ(s.sallittutaipuma(k).items(), (ItemList{" 200", " 250", " 300", " 350", " 400", " 450", " 500"}));
        EXPECT_EQ(s.palonkestoaika(k).items(), (ItemList{" 0", " 30", " 60", " 90", " 120"}));
        EXPECT_EQ(s.pintalaatanpaksuus(k).items(), (ItemList{"0", "50", "60", "70", "80", "90"}));
        EXPECT_EQ(s.palokuorma(k).text(), "");
        EXPECT_EQ(s.kenttäteräs(k).listIndex(), 0);
        EXPECT_EQ(s.kenttänimi(k).text(), " ");
        EXPECT_FALSE(s.LCPM(k).enabled());
    }
    // Four spans have three supports between them, hence one index fewer than for the span lists.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(s.tukiteräs(j).listIndex(), 0);
    // Row 0, the span length, starts unticked, while rows 1 to 7 start ticked. Tests that need
    // different values in one of those rows must untick it first.
    EXPECT_EQ(s.samatChk(0).value(), 0);
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(s.samatChk(r).value(), 1) << r;
    // Row 8 belongs to the bond lengths and stays disabled until muuta is ticked.
    EXPECT_EQ(s.samatChk(8).value(), 0);
    EXPECT_FALSE(s.samatChk(8).enabled());
    EXPECT_EQ(s.kenttäsijainti.text(), "40 mm");
    EXPECT_EQ(s.muuta.value(), 0);
}

TEST_F(SpanWindowTest, SameForAllRowsCopyEveryKeystrokeToTheUsedSpans)
{
    mitoitus& s = startWith(4);
    // The span length row is unticked at the start, so the text stays in span 2 alone.
    ASSERT_TRUE(plat::user::type(s.jannemitta(1), "4800"));
    EXPECT_EQ(s.jannemitta(1).text(), "4800");
    for (int k : {0, 2, 3})
        EXPECT_EQ(s.jannemitta(k).text(), "");

    // The edit is made in span 2 on purpose: in a ticked row a change in any used span goes to the
    // others, not only one made in span 1.
    ASSERT_TRUE(plat::user::replaceText(s.hyötykuorma(1), "2.5"));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.hyötykuorma(k).text(), "2.5") << k;

    ASSERT_TRUE(plat::user::pick(s.sallittutaipuma(3), 5));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.sallittutaipuma(k).listIndex(), 5) << k;
}

TEST_F(SpanWindowTest, CopiesReachOnlyTheSpansInUse)
{
    mitoitus& s = startWith(4);
    // Going down to two spans hides columns 2 and 3, which must then keep their default "1.50"
    // when span 1 is edited.
    ASSERT_TRUE(plat::user::click(main().aukkoja(1)));
    ASSERT_TRUE(plat::user::replaceText(s.hyötykuorma(0), "3"));
    EXPECT_EQ(s.hyötykuorma(1).text(), "3");
    EXPECT_EQ(s.hyötykuorma(2).text(), "1.50");
    EXPECT_EQ(s.hyötykuorma(3).text(), "1.50");
}

TEST_F(SpanWindowTest, TurningARowOnCopiesSpanOneAndTurningItOffKeepsTheCopies)
{
    mitoitus& s = startWith(3);
    ASSERT_TRUE(plat::user::type(s.jannemitta(0), "6000"));
    ASSERT_TRUE(plat::user::type(s.jannemitta(2), "7000"));
    // Ticking the row copies at once, without a further edit: span 3 loses its 7000 and the empty
    // span 2 is filled too.
    ASSERT_TRUE(plat::user::click(s.samatChk(0)));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(s.jannemitta(k).text(), "6000");
    // Unticking restores nothing. It only cuts the link, so the next edit in span 3 leaves span 1
    // at 6000.
    ASSERT_TRUE(plat::user::click(s.samatChk(0)));
    EXPECT_EQ(s.jannemitta(2).text(), "6000");
    ASSERT_TRUE(plat::user::type(s.jannemitta(2), "1"));
    EXPECT_EQ(s.jannemitta(0).text(), "6000");
}

TEST_F(SpanWindowTest, FireTimeZeroDisablesTheFireLoadAndKeepsItsText)
{
    mitoitus& s = startWith(4);
    ASSERT_TRUE(plat::user::type(s.palokuorma(1), "1.2"));
    ASSERT_EQ(s.palokuorma(3).text(), "1.2");
    // Index 0 is fire time " 0". The row is ticked, so the pick reaches all four spans, and each
    // one disables its own fire load but keeps the text for later use.
    ASSERT_TRUE(plat::user::pick(s.palonkestoaika(1), 0));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(s.palonkestoaika(k).listIndex(), 0) << k;
        EXPECT_FALSE(s.palokuorma(k).enabled()) << k;
        EXPECT_EQ(s.palokuorma(k).text(), "1.2") << k;
    }
    ASSERT_TRUE(plat::user::click(s.samatChk(mitoitus::FireTimeRow)));   // off
    // With the row off, index 3 (" 90") reaches span 3 alone, which shows that the enabling
    // follows each span's own fire time.
    ASSERT_TRUE(plat::user::pick(s.palonkestoaika(2), 3));
    EXPECT_TRUE(s.palokuorma(2).enabled());
    EXPECT_FALSE(s.palokuorma(1).enabled());
}

TEST_F(SpanWindowTest, BarNameAndAreaListsSelectTogether)
{
    mitoitus& s = startWith(2);
    // The pairing is checked both ways: here the name list drives the area list, below the area
    // list of a support drives its name list.
    ASSERT_TRUE(plat::user::pick(s.kenttänimi(1), 2));
    EXPECT_EQ(s.kenttäteräs(1).listIndex(), 2);
    EXPECT_EQ(s.kenttäteräs(1).text(), "190");
    ASSERT_TRUE(plat::user::pick(s.tukiteräs(0), 7));
    EXPECT_EQ(s.tukinimi(0).listIndex(), 7);
    EXPECT_EQ(s.tukinimi(0).text(), program->Text(716));
    // The lists are paired by index, so they must have the same number of entries.
    EXPECT_EQ(s.kenttänimi(0).listCount(), s.kenttäteräs(0).listCount());
}

TEST_F(SpanWindowTest, LongTermShareSteps)
{
    mitoitus& s = startWith(1);
    // A step is 10, and the limit applies in the direction of the step. 95 up would be 105 and
    // becomes "100", while 90 up is exactly 100 and is written as a computed number with a leading
    // blank, " 100". Likewise 5 down gives "0" but 10 down gives " 0". From -20 an up step gives
    // "-10", since the lower limit is not applied on the way up.
    struct Case {
        const char* before;
        bool up;
        const char* after;
    } cases[] = {
        {"95", true, "100"}, {"90", true, " 100"}, {"40", true, " 50"}, {"-20", true, "-10"},
        {"5", false, "0"}, {"10", false, " 0"}, {"40", false, " 30"}, {"12.5", false, " 2.5"},
    };
    for (const Case& c : cases) {
        s.pitkäaikaisosuus(0).setText(c.before);
        ASSERT_TRUE(c.up ? plat::user::clickUp(s.Spin2(0)) : plat::user::clickDown(s.Spin2(0)));
        EXPECT_EQ(s.pitkäaikaisosuus(0).text(), c.after) << c.before << (c.up ? " up" : " down");
    }
    // Stopping at a limit is silent; only text that is not a number beeps.
    EXPECT_EQ(services.desk().beeps(), 0);
}

TEST_F(SpanWindowTest, LongTermShareStepOnNoNumberBeepsAndTellsTheRange)
{
    mitoitus& s = startWith(2);
    const std::string message = program->Text(1019);
    s.pitkäaikaisosuus(0).setText("");
    // The answer must be queued before the click, because the message is shown while the click is
    // being handled.
    services.messages().expect(plat::MsgAnswer::Ok, message);
    ASSERT_TRUE(plat::user::clickUp(s.Spin2(0)));
    // With no number to start from, the step goes to the limit in its direction: up gives 100,
    // down gives 0.
    EXPECT_EQ(s.pitkäaikaisosuus(0).text(), "100");
    EXPECT_EQ(s.pitkäaikaisosuus(1).text(), "100");   // the row is the same for all

    s.pitkäaikaisosuus(0).setText("abc");
    services.messages().expect(plat::MsgAnswer::Ok, message);
    ASSERT_TRUE(plat::user::clickDown(s.Spin2(0)));
    EXPECT_EQ(s.pitkäaikaisosuus(0).text(), "0");

    // One beep and one message for each of the two failed reads.
    EXPECT_EQ(services.desk().beeps(), 2);
    ASSERT_EQ(services.messages().shown().size(), 2u);
    EXPECT_EQ(services.messages().shown()[0].request.buttons, plat::MsgButtons::Ok);
    EXPECT_EQ(services.messages().shown()[0].request.icon, plat::MsgIcon::None);
}

TEST_F(SpanWindowTest, LongTermShareReadsTheLocaleNumber)
{
    plat::setCurrentLocale(plat::commaLocale());
    mitoitus& s = startWith(1);
    // The comma is read as the decimal sign, 12.5 + 10 = 22.5, but the result is written with a
    // point whatever the locale.
    s.pitkäaikaisosuus(0).setText("12,5");
    ASSERT_TRUE(plat::user::clickUp(s.Spin2(0)));
    EXPECT_EQ(s.pitkäaikaisosuus(0).text(), " 22.5");
}

TEST_F(SpanWindowTest, BondLengthsOnAndOff)
{
    mitoitus& s = startWith(3);
    // Ticking muuta enables the bond lengths of the three used spans, gives them the colour of an
    // ordinary input field, and enables and ticks row 8. The fourth, unused span stays disabled.
    ASSERT_TRUE(plat::user::click(s.muuta));
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(s.LCPM(k).enabled()) << k;
        EXPECT_EQ(s.LCPM(k).backColour(), s.jannemitta(1).backColour());
    }
    EXPECT_FALSE(s.LCPM(3).enabled());
    EXPECT_TRUE(s.samatChk(8).enabled());
    EXPECT_EQ(s.samatChk(8).value(), 1);
    // Row 8 has just ticked itself, so the length typed in span 1 reaches span 3.
    ASSERT_TRUE(plat::user::type(s.LCPM(0), "450"));
    EXPECT_EQ(s.LCPM(2).text(), "450");

    // Two spans: the third keeps its length while hidden, and loses it when
    // shown again with the bond lengths off.
    ASSERT_TRUE(plat::user::click(main().aukkoja(1)));
    // Unticking clears and disables the used spans only, and the fields take the colour of the
    // panel behind them.
    ASSERT_TRUE(plat::user::click(s.muuta));
    EXPECT_EQ(s.LCPM(0).text(), "");
    EXPECT_EQ(s.LCPM(1).text(), "");
    EXPECT_EQ(s.LCPM(2).text(), "450");
    EXPECT_FALSE(s.LCPM(0).enabled());
    EXPECT_EQ(s.LCPM(0).backColour(), s.ylaPnl.backColour());
    EXPECT_EQ(s.samatChk(8).value(), 0);
    EXPECT_FALSE(s.samatChk(8).enabled());

    // Showing span 3 again applies the current state of muuta, so the 450 it still held is
    // cleared.
    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    EXPECT_EQ(s.LCPM(2).text(), "");
    EXPECT_FALSE(s.LCPM(2).enabled());
}

TEST_F(SpanWindowTest, LayoutFromFourSpansToOneAndToThree)
{
    config.write("[Titles]\nHoles=4\n");
    start();
    mitoitus& s = spans();
    // A known position, so that the checks below can tell that a new layout resizes the window
    // without moving it.
    s.move(2000, 1000);
    ASSERT_TRUE(plat::user::click(main().aukkoja(0)));
    EXPECT_EQ(s.width(), 3200);
    EXPECT_EQ(s.height(), 6400);
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(s.jannemitta(i).visible());
        EXPECT_FALSE(s.laatanpaksuus(i).enabled());
        EXPECT_FALSE(s.Spin2(i).visible());
        // Frames of unused spans are parked far to the right of the 3200 wide window: span frames
        // at 11100, 11200 and 11300, support frames at 11000, 11100 and 11200.
        EXPECT_EQ(s.Frame3D1(i).left(), 11000 + 100 * i);
        EXPECT_EQ(s.Frame3D1(i).top(), 3480);
        EXPECT_EQ(s.Frame3D2(i - 1).left(), 10900 + 100 * i);
        EXPECT_EQ(s.Frame3D2(i - 1).top(), 3480);
    }
    // The left edge equals the window width, so with one span the same-for-all column lies just
    // out of view.
    EXPECT_EQ(s.samaFrm.left(), 3200);
    EXPECT_EQ(s.toimintaPnl.left(), 1440);
    EXPECT_EQ(s.toimintaPnl.width(), s.samaFrm.width());
    EXPECT_EQ(s.lisaPnl.width(), s.clientWidth());
    EXPECT_EQ(s.left(), 2000);
    EXPECT_EQ(s.top(), 1000);
    EXPECT_TRUE(s.visible());

    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    EXPECT_EQ(s.width(), 7820);
    EXPECT_EQ(s.height(), 6270);
    // Columns are 2400 apart, so span 3 starts at 2 * 2400 = 4800. Support frames sit half a
    // column in: 1200, then 1200 + 2400 = 3600.
    EXPECT_EQ(s.Frame3D1(2).left(), 4800);
    EXPECT_EQ(s.Frame3D2(0).left(), 1200);
    EXPECT_EQ(s.Frame3D2(1).left(), 3600);
    EXPECT_EQ(s.Frame3D2(1).top(), 3960);
    EXPECT_EQ(s.samaFrm.left(), 6480);
    EXPECT_EQ(s.samatPnls(0).left(), 6480);
    EXPECT_EQ(s.toimintaPnl.left(), 6480);
    EXPECT_EQ(s.Line1.x2(), 6440);
    EXPECT_EQ(s.lisaPnl.width(), 6440);
    EXPECT_EQ(s.ylaPnl.width(), s.clientWidth());
    EXPECT_TRUE(s.jannemitta(2).enabled());
    EXPECT_FALSE(s.jannemitta(3).visible());
}

TEST_F(SpanWindowTest, CountChangeHidesTheResultsAndRestoresMinimisedWindows)
{
    mitoitus& s = startWith(2);
    s.move(2000, 1000);
    tulokset& results = program->resultsWindow.get();
    results.show();
    // Both windows are minimised first, since the count change must bring each back to the normal
    // state, even the results window that it hides.
    results.setWindowState(plat::Form::WindowState::Minimised);
    s.setWindowState(plat::Form::WindowState::Minimised);

    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    EXPECT_FALSE(results.visible());
    EXPECT_EQ(results.windowState(), plat::Form::WindowState::Normal);
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(s.windowState(), plat::Form::WindowState::Normal);
    EXPECT_EQ(s.left(), 2000);
    EXPECT_EQ(s.top(), 1000);
}

TEST_F(SpanWindowTest, FirstLayoutOfFourSpans)
{
    config.write("[Titles]\nHoles=4\n");
    start();
    mitoitus& s = spans();
    EXPECT_EQ(s.width(), 9630);
    EXPECT_EQ(s.height(), 6270);
    EXPECT_EQ(s.toimintaPnl.left(), 8400);
    EXPECT_EQ(s.toimintaPnl.width(), 1200);
    for (int i = 0; i < 4; ++i) {
        // Four columns start at 0, 2400, 4800 and 7200, all lower (3960) than the 3480 used with
        // one span.
        EXPECT_EQ(s.Frame3D1(i).left(), 2400 * i);
        EXPECT_EQ(s.Frame3D1(i).top(), 3960);
        EXPECT_TRUE(s.jannemitta(i).visible());
    }
}

TEST_F(SpanWindowTest, MoreSpansKeepTheBarsAndGiveTheNewSpanItsDefaults)
{
    mitoitus& s = startWith(2);
    // The thickness row starts ticked; without this click the second pick would overwrite the
    // first and the spans could not differ.
    ASSERT_TRUE(plat::user::click(s.samatChk(mitoitus::ThicknessRow)));   // off
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(0), 6));
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(1), 8));
    ASSERT_TRUE(plat::user::pick(s.kenttäteräs(1), 3));
    ASSERT_TRUE(plat::user::pick(s.tukiteräs(0), 5));
    ASSERT_TRUE(plat::user::replaceText(main().tukileveys, "80"));
    ASSERT_TRUE(plat::user::pick(main().tukitaipuma, 3));
    // The count change resets the two support fields of the main window to 50 and 300, but keeps
    // the lists of the spans and supports already in use. Only span 3 and support 2 get defaults.
    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    EXPECT_EQ(main().tukileveys.text(), "50");
    EXPECT_EQ(main().tukitaipuma.text(), "300");
    EXPECT_EQ(s.laatanpaksuus(0).listIndex(), 6);
    EXPECT_EQ(s.laatanpaksuus(1).listIndex(), 8);
    EXPECT_EQ(s.kenttäteräs(1).listIndex(), 3);
    EXPECT_EQ(s.kenttänimi(1).listIndex(), 3);
    EXPECT_EQ(s.tukiteräs(0).listIndex(), 5);
    EXPECT_EQ(s.laatanpaksuus(2).text(), " 140");
    EXPECT_EQ(s.kenttäteräs(2).listIndex(), 0);
    EXPECT_EQ(s.tukiteräs(1).listIndex(), 0);

    // With the row on, a refill gives every span the thickness of span 1.
    ASSERT_TRUE(plat::user::click(s.samatChk(mitoitus::ThicknessRow)));
    ASSERT_TRUE(plat::user::click(main().aukkoja(3)));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(s.laatanpaksuus(k).listIndex(), 6) << k;
}

// A column shown again holds span 1's value in every ticked row, as ticking
// the row gives it; the rows not ticked keep what the column held.
TEST_F(SpanWindowTest, AColumnShownAgainTakesSpanOneInTheTickedRows)
{
    mitoitus& s = startWith(4);
    // Together with the span length, which starts unticked, this gives two rows whose hidden
    // columns must keep their own values, 70 and 5000.
    ASSERT_TRUE(plat::user::click(s.samatChk(mitoitus::LongTermShareRow)));   // off
    ASSERT_TRUE(plat::user::replaceText(s.pitkäaikaisosuus(1), "70"));
    ASSERT_TRUE(plat::user::type(s.jannemitta(1), "5000"));
    ASSERT_TRUE(plat::user::click(s.muuta));
    // Columns 1 to 3 are now hidden, so the edits that follow reach span 1 alone and the ticked
    // rows drift apart until a column is shown again.
    ASSERT_TRUE(plat::user::click(main().aukkoja(0)));
    ASSERT_TRUE(plat::user::replaceText(s.hyötykuorma(0), "40"));
    ASSERT_TRUE(plat::user::pick(s.palonkestoaika(0), 0));
    ASSERT_TRUE(plat::user::pick(s.sallittutaipuma(0), 4));
    ASSERT_TRUE(plat::user::replaceText(s.pitkäaikaisosuus(0), "50"));
    ASSERT_TRUE(plat::user::type(s.LCPM(0), "300"));
    ASSERT_TRUE(plat::user::type(s.jannemitta(0), "6000"));

    ASSERT_TRUE(plat::user::click(main().aukkoja(1)));
    EXPECT_EQ(s.hyötykuorma(1).text(), "40");
    EXPECT_EQ(s.palonkestoaika(1).listIndex(), 0);
    // The copied fire time of 0 must also disable the fire load of the shown column, not just
    // change the list.
    EXPECT_FALSE(s.palokuorma(1).enabled());
    EXPECT_EQ(s.sallittutaipuma(1).listIndex(), 4);
    EXPECT_EQ(s.LCPM(1).text(), "300");
    EXPECT_EQ(s.pitkäaikaisosuus(1).text(), "70");
    EXPECT_EQ(s.jannemitta(1).text(), "5000");
    // Columns still hidden are not touched.
    EXPECT_EQ(s.hyötykuorma(2).text(), "1.50");
    EXPECT_EQ(s.palonkestoaika(3).listIndex(), 1);

    // Span 2 keeps what it holds when span 3 is shown.
    ASSERT_TRUE(plat::user::click(s.samatChk(mitoitus::LiveLoadRow)));   // off
    // Span 2 now differs from span 1's "40" in an unticked row, so a copy made by mistake when
    // span 3 appears would show.
    ASSERT_TRUE(plat::user::replaceText(s.hyötykuorma(1), "7"));
    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    EXPECT_EQ(s.hyötykuorma(1).text(), "7");
    EXPECT_EQ(s.hyötykuorma(2).text(), "1.50");
    EXPECT_EQ(s.palonkestoaika(2).listIndex(), 0);
    EXPECT_EQ(s.LCPM(2).text(), "300");
}

// With one span the same-for-all column lies beyond the window's edge and the
// frames of the other spans are parked there: Tab passes over them.
TEST_F(SpanWindowTest, TabStopsOnlyOnControlsInView)
{
    // Presses Tab 60 times from the first span length and collects each control that gets the
    // focus. The count must exceed the number of stops, or a control expected below might not be
    // reached; repeats do no harm in a set.
    const auto stops = [this](mitoitus& s) {
        std::set<plat::Control*> visited;
        EXPECT_TRUE(plat::user::focus(s.jannemitta(0)));
        for (int i = 0; i < 60; ++i) {
            EXPECT_TRUE(plat::user::pressKey(s, plat::Key::Tab));
            visited.insert(s.activeControl());
        }
        return visited;
    };
    mitoitus& s = startWith(1);
    const std::set<plat::Control*> one = stops(s);
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(one.count(&s.samatChk(r)), 0u) << r;
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(one.count(&s.kenttäteräs(k)), 0u) << k;
        EXPECT_EQ(one.count(&s.tukinimi(k - 1)), 0u) << k;
    }
    for (plat::Control* c : std::vector<plat::Control*>{&s.jannemitta(0), &s.palonkestoaika(0), &s.muuta,
                                                        &s.kenttäteräs(0), &s.kenttänimi(0), &s.kenttäsijainti,
                                                        &s.Command3D1})
        EXPECT_EQ(one.count(c), 1u);

    // With four spans the same-for-all column and the other frames are in view, so controls
    // missing from the first round must now be reached.
    ASSERT_TRUE(plat::user::click(main().aukkoja(3)));
    const std::set<plat::Control*> four = stops(s);
    for (plat::Control* c : std::vector<plat::Control*>{&s.samatChk(0), &s.samatChk(7), &s.kenttäteräs(3),
                                                        &s.tukinimi(2), &s.jannemitta(3)})
        EXPECT_EQ(four.count(c), 1u);
}

TEST_F(SpanWindowTest, EveryTextOfTheWindowComesFromTheCatalogue)
{
    mitoitus& s = startWith(1);
    // Captions number from 1 while indexes start at 0, so index 2 ends in " 3".
    EXPECT_EQ(s.Frame3D1(2).caption(), program->Text(863) + " 3");
    EXPECT_EQ(s.Frame3D2(0).caption(), program->Text(864) + " 1");
    EXPECT_EQ(s.riviLbl(3).caption(), "Share of long- term live load");
    EXPECT_EQ(s.samatChk(mitoitus::ThicknessRow).caption(), program->Text(859));
    EXPECT_EQ(s.samatChk(mitoitus::FireLoadRow).caption(), program->Text(858));
    EXPECT_EQ(s.Command3D1.caption(), "Run");
    EXPECT_EQ(s.muuta.caption(), "Give the bond lengths");
}
