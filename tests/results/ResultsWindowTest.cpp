// The results window as a window: its texts and place at load, what a design
// run leaves in it (caption, statuses, reactions, report and Resistances
// commands), its change buttons, F6, and its close box.
#include "platform/forms/Menu.h"
#include "results/ResultsFixture.h"
#include "results/tulokset.h"
#include "ui/Menus.h"
#include "ui/Shell.h"

#include <algorithm>

using namespace vm;

namespace {

class ResultsWindow : public ResultsTest {
protected:
    // Fetched at each call instead of being kept, because a language change replaces the window
    // and a stored reference would then point to the old one.
    tulokset& results() { return program->resultsWindow.get(); }
    // The Resistances items of the main, span data and results windows.
    std::vector<bool> resistances()
    {
        // The order is main, span data, results. The tests compare with three equal values, so one
        // menu left out of step with the others is enough to fail them.
        std::vector<bool> on;
        for (MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span, MainWindowKind::Results})
            on.push_back(MenusOf(*program, kind)->design(WindowMenus::resistancesItem).enabled());
        return on;
    }
};

TEST_F(ResultsWindow, LoadsHiddenWithItsTextsAtItsStoredPlace)
{
    // The settings must be written before start(), so that they are there when the window loads.
    // The negative ResultY has to be kept as it is, not moved to the screen's edge.
    config.write("[Position]\nResultX=1200\nResultY=-900\n");
    start();
    tulokset& r = results();
    EXPECT_FALSE(r.visible());
    EXPECT_EQ(r.left(), 1200);
    EXPECT_EQ(r.top(), -900);
    EXPECT_EQ(r.caption(), english(903));
    EXPECT_EQ(r.Label5.caption(), "Span length");
    EXPECT_EQ(r.Label1(4).caption(), "Fire resistance");
    EXPECT_EQ(r.Label13.caption(), "Situation:");
    EXPECT_EQ(r.raporttiCmd.caption(), "Report");
    EXPECT_EQ(r.Command1.caption(), "Support reinforc.");
    EXPECT_EQ(r.tukiText(2).caption(), "Support 3");
    EXPECT_EQ(r.printItem().caption(), "&Print...");
    EXPECT_FALSE(r.Label7.visible());
    EXPECT_FALSE(r.laattakuva(0).visible());
}

TEST_F(ResultsWindow, ADesignedProjectIsShownWithItsReactionsAndCommands)
{
    startWith({"4000", "4000"});
    spans().tukinimi(0).setListIndex(2);
    // The message has to be announced before the run that shows it. An unexpected box fails the
    // test, and so does an announced one that never appears, which TearDown checks.
    expectBox(english(1042));
    calculate();
    tulokset& r = results();
    EXPECT_TRUE(r.visible());
    EXPECT_EQ(r.caption(), "Dimensioning of composite slab[New project]");
    EXPECT_EQ(r.jannemitta(1).caption(), "4000 mm");
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(r.stPnl(s).caption(), "Ready");
        EXPECT_EQ(r.stPnl(s).foreColour(), plat::Colour::rgb(0, 0, 255));
    }
    EXPECT_EQ(r.tukivoima(0).caption().substr(r.tukivoima(0).caption().size() - 5), " kN/m");
    // Two equal spans with equal loads give equal end reactions, so the outer captions can be
    // compared without fixing a number. The first one carries the unit and the last one is the
    // bare figure.
    EXPECT_EQ(r.tukivoima(0).caption(), r.tukivoima(2).caption() + " kN/m");
    EXPECT_TRUE(r.Omega(0).visible());
    EXPECT_TRUE(r.tukitartunta(0).visible());
    EXPECT_FALSE(r.tukitartunta(0).caption().empty());
    EXPECT_TRUE(r.raporttiCmd.enabled());
    EXPECT_TRUE(r.printItem().enabled());
    EXPECT_EQ(resistances(), std::vector<bool>(3, true));
    for (int s = 0; s < 2; ++s)
        EXPECT_FALSE(r.työtuki(s).caption().empty()) << s;
}

TEST_F(ResultsWindow, AFailedSpanTurnsTheCommandsOffAndHidesTheOmegas)
{
    // The first run succeeds on purpose: it switches the commands on and fills the reactions of
    // two spans, so that the second run has something to turn off and clear.
    startWith({"4000", "4000"});
    expectBox(english(1042));
    calculate();
    // Bending and deflection decide a long span: no message box.
    main().aukkoja(0).setValue(true);
    spans().jannemitta(0).setText("9000");
    // A span that fails its design still counts as calculated: the window stays visible and says
    // "Not ready". Since no box is announced, a message here would fail the test.
    calculate();
    tulokset& r = results();
    EXPECT_TRUE(r.visible());
    EXPECT_EQ(r.stPnl(0).caption(), "Not ready");
    EXPECT_EQ(r.stPnl(0).foreColour(), plat::Colour::rgb(255, 0, 0));
    EXPECT_FALSE(r.stPnl(1).visible());
    EXPECT_FALSE(r.raporttiCmd.enabled());
    EXPECT_FALSE(r.printItem().enabled());
    EXPECT_EQ(resistances(), std::vector<bool>(3, false));
    // All three supports of the earlier two-span run are checked, although one span has just two,
    // so that no mark of that run is left behind.
    for (int j = 0; j < 3; ++j)
        EXPECT_FALSE(r.Omega(j).visible());
    EXPECT_EQ(r.tukivoima(0).caption(), "");
    EXPECT_EQ(r.työtuki(0).caption(), "");
}

TEST_F(ResultsWindow, ASpanThatCannotBeCalculatedLeavesNoCommandOfTheLastRunOn)
{
    startWith({"4000"});
    expectBox(english(1042));
    calculate();
    ASSERT_EQ(resistances(), std::vector<bool>(3, true));
    // A 2000 mm slab has a shear resistance below zero: the run stops in span 1.
    spans().laatanpaksuus(0).setText("2000");
    // The message text is followed by the number of the span where the run stopped, counted from
    // 1. Unlike a span that merely fails its design, this hides the results window.
    expectBox(english(1063) + "1.");
    calculate();
    tulokset& r = results();
    EXPECT_FALSE(r.visible());
    EXPECT_FALSE(r.raporttiCmd.enabled());
    EXPECT_FALSE(r.printItem().enabled());
    EXPECT_EQ(resistances(), std::vector<bool>(3, false));
}

TEST_F(ResultsWindow, ARunStoppedByACheckLeavesTheLastResults)
{
    startWith({"4000"});
    expectBox(english(1042));
    calculate();
    // 999 is just below the least length of 1000 mm, so the field check stops the run before
    // anything is calculated and the window keeps the results of the run before. The Resistances
    // items do go off in this case, which the tests of the design run cover.
    spans().jannemitta(0).setText("999");
    expectBox(english(1024));
    calculate();
    EXPECT_TRUE(results().visible());
    EXPECT_EQ(results().stPnl(0).caption(), "Ready");
}

TEST_F(ResultsWindow, ChangeButtonsFocusTheirInputs)
{
    startWith({"4000"});
    expectBox(english(1042));
    calculate();
    tulokset& r = results();
    // The buttons sit in the results window but move the focus inside other windows, so the active
    // control is asked of the window that owns the field.
    ASSERT_TRUE(plat::user::click(r.Command3));
    EXPECT_EQ(main().activeControl(), &main().betonilaatu);
    ASSERT_TRUE(plat::user::click(r.Command2));
    EXPECT_EQ(spans().activeControl(), &spans().kenttäteräs(0));
    // With a single span there is no inner support, yet the button must still reach the first
    // support field.
    ASSERT_TRUE(plat::user::click(r.Command1));
    EXPECT_EQ(spans().activeControl(), &spans().tukiteräs(0));
    // After the run F6 of the other windows reaches the results window; once
    // a change of the span count has hidden it, F6 does nothing.
    for (MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span})
        EXPECT_TRUE(MenusOf(*program, kind)->windows(WindowMenus::resultsItem).enabled());
    EXPECT_TRUE(plat::user::pressKey(main(), plat::Key::F6));
    // Setting the value as code would, without a click, must also hide the results, since they
    // belong to the old span count.
    main().aukkoja(1).setValue(true);
    EXPECT_FALSE(r.visible());
    EXPECT_TRUE(plat::user::pressKey(main(), plat::Key::F6));
    EXPECT_FALSE(r.visible());
}

TEST_F(ResultsWindow, ItsCloseBoxEndsTheProgramWithoutWritingSettings)
{
    startWith({"4000"});
    expectBox(english(1042));
    calculate();
    // Both this and Ctrl+X end the program once. They differ in the settings: Ctrl+X stores the
    // window places, as the next test shows, and the close box does not.
    ASSERT_TRUE(plat::user::closeBox(results()));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(config.read(), "");
}

TEST_F(ResultsWindow, TheSettingsKeepItsPlace)
{
    startWith({"4000"});
    // No design run has been made, so the window is moved while hidden. Its place must be stored
    // all the same.
    results().move(2250, 1500);
    ASSERT_TRUE(plat::user::pressKey(main(), plat::Key('X'), plat::CtrlModifier));
    EXPECT_EQ(ends, 1);
    // The stored text is trimmed before comparing, so blanks around the number do not matter.
    EXPECT_EQ(plat::trim(config.rawValue("ResultX")), "2250");
    EXPECT_EQ(plat::trim(config.rawValue("ResultY")), "1500");
}

}  // namespace

namespace {

TEST_F(ResultsWindow, ALanguageChangeGivesANewWindowInTheNewLanguage)
{
    startWith({"4000"});
    expectBox(english(1042));
    calculate();
    results().move(2250, 1500);
    // The end of the program is merely counted in a test, so the program object can still be used
    // afterwards. The count must remain 1 below: replacing the windows is not another end.
    ASSERT_TRUE(plat::user::pressKey(main(), plat::Key('X'), plat::CtrlModifier));   // keeps the place
    program->languageBase = 13;
    ReloadMainWindows(*program);
    EXPECT_EQ(ends, 1);
    tulokset& r = results();
    EXPECT_FALSE(r.visible());
    // The text numbers are the language number times 1000 plus an offset: language 13 gives 13880
    // for offset 880, just as the English texts start at 5000.
    EXPECT_EQ(r.Label5.caption(), plat::text::lookup(13880));
    EXPECT_EQ(r.raporttiCmd.caption(), plat::text::lookup(13974));
    EXPECT_EQ(r.left(), 2250);
    EXPECT_EQ(r.top(), 1500);
}

}  // namespace

namespace {

TEST_F(ResultsWindow, AWholeValueOfSixDigitsIsWrittenInDigits)
{
    startWith({"4000"});
    spans().laatanpaksuus(0).setText("140");
    spans().muuta.setValue(1);
    // This input is picked to bring the bond-limited span to about 100000.5 with the 140 mm slab.
    // Changing the slab, the length or a load default may require a new figure.
    spans().LCPM(0).setText("229173.9");
    expectBox(english(1042));
    calculate();
    // The value is pinned to within 0.05 first, so a change in the calculation stops the test here
    // and the caption check below concerns the writing alone: six digits, no exponent, one leading
    // blank.
    ASSERT_NEAR(program->lastRun.records.results.bondLimitedSpan[0], 100000.5, 0.05);
    EXPECT_EQ(results().Label2(3).caption(), " 100000");
}

}  // namespace

namespace {

// Whether the control paints its whole rectangle over what lies beneath it.
bool opaque(const plat::Control& c)
{
    if (const auto* label = dynamic_cast<const plat::Label*>(&c))
        return label->backStyle() == plat::BackStyle::Opaque;
    if (const auto* shape = dynamic_cast<const plat::Shape*>(&c))
        return shape->fillStyle() == plat::Shape::FillStyle::Solid;
    // Picture boxes and panels count as opaque whatever their settings, and a control of any other
    // type counts as see-through. A new kind of filled control has to be added here, or the chart
    // test will not notice it covering a value.
    return dynamic_cast<const plat::PictureBox*>(&c) || dynamic_cast<const plat::Panel3D*>(&c);
}

bool overlap(const plat::Control& a, const plat::Control& b)
{
    // The comparisons are strict, so controls that merely touch do not overlap: one ending at 100
    // and another starting at 100 give 100 < 100, which is false.
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height();
}

// The short spans are a seventh and an eighth of the total length (2000 of 14000 and of 16000 mm),
// which leaves their values little room between the neighbours.
class NarrowSpan : public ResultsWindow, public ::testing::WithParamInterface<std::vector<std::string>> {};

// The controls of a window are stacked in the order they were made, so a
// value is hidden where a visible opaque control made after its label lies over it.
TEST_P(NarrowSpan, NoControlHidesAValueOfTheChart)
{
    // Whatever boxes the run shows are accepted, because this test is about the layout and not
    // about the outcome of the design.
    services.messages().answerAll(plat::MsgAnswer::Ok);
    startWith(GetParam());
    // There is one support fewer than spans. Adding to j avoids subtracting from an unsigned size.
    for (size_t j = 0; j + 1 < GetParam().size(); ++j)
        spans().tukinimi(j).setListIndex(3);
    calculate();
    tulokset& r = results();
    ASSERT_TRUE(r.visible());
    const std::vector<plat::Control*>& stack = r.children();
    std::vector<const plat::Label*> values;
    // The chart has five values per span, numbered through: 0 to 14 for three spans and 0 to 19
    // for four. Each comes with a second label at the same index.
    for (int b = 0; b < 5 * static_cast<int>(GetParam().size()); ++b)
        values.insert(values.end(), {&r.Label2(b), &r.muutos(b)});
    for (int g = 0; g < 30; ++g)
        values.push_back(&r.Label3(g));
    int shown = 0;
    for (const plat::Label* value : values) {
        // A hidden or blank label has nothing to cover, so it is neither compared nor counted.
        if (!value->visible() || plat::trim(value->caption()).empty())
            continue;
        ++shown;
        const auto at = std::find(stack.begin(), stack.end(), value);
        ASSERT_NE(at, stack.end());
        // The search starts just after the label itself, since controls made earlier lie beneath
        // it and cannot hide it.
        for (auto above = at + 1; above != stack.end(); ++above)
            EXPECT_FALSE((*above)->visible() && opaque(**above) && overlap(**above, *value))
                << "\"" << value->caption() << "\" at " << value->left() << ", " << value->top();
    }
    // Without this count the test would pass when no value was shown at all. Three spans need at
    // least 15 values, four at least 20.
    EXPECT_GE(shown, 5 * static_cast<int>(GetParam().size()));
}

INSTANTIATE_TEST_SUITE_P(Projects, NarrowSpan,
                         ::testing::Values(std::vector<std::string>{"6000", "2000", "6000"},
                                           std::vector<std::string>{"6000", "2000", "2000", "6000"}),
                         spanLengthsName);

}  // namespace
