// The design run from the windows: the checks stop at the first bad field with
// its message and the focus on that field; a project that passes is designed.
#include "results/ResultsFixture.h"
#include "results/tulokset.h"
#include "ui/Menus.h"

using namespace vm;

namespace {

using Setter = void (*)(liittolev&, mitoitus&);

struct BadInput {
    const char* name;
    int spanCount;
    Setter set;
    int message;
    // The control that must get the focus.
    plat::Control& (*field)(liittolev&, mitoitus&);
};

const BadInput badInputs[] = {
    {"short span length", 1, [](liittolev&, mitoitus& s) { s.jannemitta(0).setText("50"); }, 1023,
     [](liittolev&, mitoitus& s) -> plat::Control& { return s.jannemitta(0); }},
    {"span length below 1000", 1, [](liittolev&, mitoitus& s) { s.jannemitta(0).setText("999"); }, 1024,
     [](liittolev&, mitoitus& s) -> plat::Control& { return s.jannemitta(0); }},
    {"span length as a word", 1, [](liittolev&, mitoitus& s) { s.jannemitta(0).setText("abc"); }, 1024,
     [](liittolev&, mitoitus& s) -> plat::Control& { return s.jannemitta(0); }},
    {"span 1 before span 2", 2,
     [](liittolev&, mitoitus& s) {
         s.hyötykuorma(1).setText("x");
         s.jannemitta(0).setText("20000");
     },
     1024, [](liittolev&, mitoitus& s) -> plat::Control& { return s.jannemitta(0); }},
    {"span 2 before the general data", 2,
     [](liittolev& m, mitoitus& s) {
         s.samatChk(mitoitus::ThicknessRow).setValue(0);
         s.laatanpaksuus(1).setText("0");
         m.työtuki.setText("1");
     },
     1025, [](liittolev&, mitoitus& s) -> plat::Control& { return s.laatanpaksuus(1); }},
    {"negative long-term share", 1, [](liittolev&, mitoitus& s) { s.pitkäaikaisosuus(0).setText("-5"); }, 1027,
     [](liittolev&, mitoitus& s) -> plat::Control& { return s.pitkäaikaisosuus(0); }},
    {"fire load missing with fire time", 1,
     [](liittolev&, mitoitus& s) {
         s.palonkestoaika(0).setListIndex(1);
         s.palokuorma(0).setText("");
     },
     1029, [](liittolev&, mitoitus& s) -> plat::Control& { return s.palokuorma(0); }},
    {"propping factor of exactly 1", 1, [](liittolev& m, mitoitus&) { m.työtuki.setText("1"); }, 1030,
     [](liittolev& m, mitoitus&) -> plat::Control& { return m.työtuki; }},
    {"age at loading of blanks", 1, [](liittolev& m, mitoitus&) { m.Ikäkuormitettaessa.setText("  "); }, 1032,
     [](liittolev& m, mitoitus&) -> plat::Control& { return m.Ikäkuormitettaessa; }},
    {"bond factor below 1.25", 1, [](liittolev& m, mitoitus&) { m.Tartuntavarmuus.setText("1.2"); }, 1062,
     [](liittolev& m, mitoitus&) -> plat::Control& { return m.Tartuntavarmuus; }},
    {"concrete factor as a word", 1, [](liittolev& m, mitoitus&) { m.betoninvarmuus.setText("high"); }, 1060,
     [](liittolev& m, mitoitus&) -> plat::Control& { return m.betoninvarmuus; }},
};

}  // namespace

TEST_F(ResultsTest, ABadFieldGivesItsMessageAndTheFocus)
{
    for (const BadInput& bad : badInputs) {
        SCOPED_TRACE(bad.name);
        std::vector<std::string> lengths(bad.spanCount, "4000");
        startWith(lengths);
        bad.set(main(), spans());
        expectBox(english(bad.message));
        calculate();
        ASSERT_FALSE(services.messages().shown().empty());
        EXPECT_EQ(lastBox().icon, plat::MsgIcon::Exclamation);
        EXPECT_EQ(lastBox().buttons, plat::MsgButtons::Ok);
        EXPECT_EQ(lastBox().title, english(1022));
        plat::Control& field = bad.field(main(), spans());
        EXPECT_EQ(field.form().activeControl(), &field);
        EXPECT_FALSE(program->ResultsVisible());
        services.messages().clear();
    }
}

TEST_F(ResultsTest, TheRunButtonShowsItsBusyPointerOnTheSpanWindow)
{
    startWith({"999"});
    expectBox(english(1024));
    ASSERT_TRUE(plat::user::click(spans().Command3D1));
    EXPECT_EQ(spans().mousePointer(), plat::MousePointer::Default);
    EXPECT_EQ(services.desk().busyCount(), 0);
    EXPECT_EQ(spans().activeControl(), &spans().jannemitta(0));
}

TEST_F(ResultsTest, AGoodProjectIsDesignedAndItsCorrectionsReachTheFields)
{
    startWith({"4000"});
    spans().pitkäaikaisosuus(0).setText("");
    expectBox(english(1042));
    calculate();
    EXPECT_EQ(lastBox().title, english(1042));
    EXPECT_EQ(spans().pitkäaikaisosuus(0).text(), "0");
    // Creep and shrinkage computed from the age, the humidity and span 1.
    EXPECT_FALSE(main().viruma.text().empty());
    EXPECT_FALSE(main().kutistuma.text().empty());
    EXPECT_EQ(services.desk().busyCount(), 1);
    EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
}

TEST_F(ResultsTest, AFieldOfAHiddenWindowStillGetsItsMessage)
{
    startWith({"999"});
    spans().hide();
    expectBox(english(1024));
    calculate();
    EXPECT_EQ(spans().activeControl(), &spans().jannemitta(0));
    EXPECT_FALSE(spans().visible());
}

TEST_F(ResultsTest, ACommaLocaleReadsTheFieldsAndWritesTheReactionsInItsForm)
{
    plat::setCurrentLocale(plat::commaLocale());
    startWith({"3999,5", "4000"});
    for (int k = 0; k < 2; ++k)
        spans().hyötykuorma(k).setText("2,5");
    expectBox(english(1042));
    calculate();
    tulokset& r = program->resultsWindow.get();
    EXPECT_EQ(r.jannemitta(0).caption(), "4000 mm");
    EXPECT_NE(r.tukivoima(1).caption().find(','), std::string::npos) << r.tukivoima(1).caption();
    EXPECT_NEAR(r.viiva(1).x1(), 3999.5 / 8000 * 7680 + 960, 0.001);
}

// A run that fails where no check expects it (here a humidity that is none of
// the list's, which a project file can no longer leave) says so, whichever
// command started it, and leaves no results shown or offered.
TEST_F(ResultsTest, AnUnexpectedFailureIsReportedAndShowsNoResults)
{
    for (const char* name : {"Calculate", "Run button"}) {
        const bool byMenu = name[0] == 'C';
        SCOPED_TRACE(name);
        startWith({"4000"});
        services.messages().answerAll(plat::MsgAnswer::Ok);
        calculate();
        ASSERT_TRUE(program->ResultsVisible());
        services.messages().clear();

        main().suhtkosteus.setListIndex(-1);
        expectBox(english(1065));
        EXPECT_TRUE(byMenu ? plat::user::pressKey(main(), plat::Key::F7) : plat::user::click(spans().Command3D1));
        EXPECT_EQ(lastBox().icon, plat::MsgIcon::Exclamation);
        EXPECT_FALSE(program->ResultsVisible());
        EXPECT_FALSE(MenusOf(*program, MainWindowKind::Main)->design.item(WindowMenus::resistancesItem).enabled());
        EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
        EXPECT_EQ(spans().mousePointer(), plat::MousePointer::Default);
        services.messages().clear();
    }
}

TEST_F(ResultsTest, ARunThatStopsAtACheckLeavesTheResistancesItemsOffHoweverItStarted)
{
    const auto resistances = [this] {
        std::vector<bool> on;
        for (const MainWindowKind kind : {MainWindowKind::Main, MainWindowKind::Span, MainWindowKind::Results})
            on.push_back(MenusOf(*program, kind)->design(WindowMenus::resistancesItem).enabled());
        return on;
    };
    const std::vector<bool> allOn(3, true), allOff(3, false);
    WindowMenus& menus = *MenusOf(startWith({"4000"}), MainWindowKind::Main);
    expectBox(english(1042));
    calculate();
    ASSERT_EQ(resistances(), allOn);

    // Saved with its results shown and a span length that fails its check,
    // then opened again after New: the run at the opening stops at the check.
    ASSERT_TRUE(plat::user::replaceText(spans().jannemitta(0), "999"));
    services.files().expectSave(path("stops.vlm"));
    ASSERT_TRUE(plat::user::choose(menus.file(4)));
    ASSERT_TRUE(plat::user::choose(menus.file(0)));
    services.files().expectOpen(path("stops.vlm"));
    expectBox(english(1024));
    ASSERT_TRUE(plat::user::choose(menus.file(1)));
    EXPECT_EQ(spans().jannemitta(0).text(), "999");
    EXPECT_EQ(resistances(), allOff);

    // Calculate after a run that designed the slab.
    ASSERT_TRUE(plat::user::replaceText(spans().jannemitta(0), "4000"));
    expectBox(english(1042));
    calculate();
    ASSERT_EQ(resistances(), allOn);
    ASSERT_TRUE(plat::user::replaceText(spans().jannemitta(0), "999"));
    expectBox(english(1024));
    calculate();
    EXPECT_EQ(resistances(), allOff);
}

namespace {

// Two spans of 3000 mm, span 1 at 30 min with fire load 1.00, span 2 without
// fire; slab, bars and f_sk as given, every other field at its default.
struct FireSupportCase {
    const char* name;
    const char* thickness;   // typed; nullptr: the list's first item (100 mm)
    const char* fsk;
    int spanBar;             // list positions of the span and the support bars
    int supportBar;
    std::vector<int> boxes;  // message boxes of the run, in order
    double continuous30;     // the continuous fire span of span 1 at 30 min
};

void PrintTo(const FireSupportCase& c, std::ostream* out) { *out << c.name; }

class FireSupportBars : public ResultsTest, public ::testing::WithParamInterface<FireSupportCase> {};

// Where the compression zone in fire reaches past the support bars, their
// moment counts as zero in that class: the continuous fire span is the simply
// supported one, and the classes the span does not use stop no run.
TEST_P(FireSupportBars, AMomentBelowZeroCountsAsZero)
{
    const FireSupportCase& c = GetParam();
    startWith({"3000", "3000"});
    mitoitus& s = spans();
    for (int row = 0; row < 9; ++row)
        s.samatChk(row).setValue(0);
    for (int k = 0; k < 2; ++k) {
        if (c.thickness)
            s.laatanpaksuus(k).setText(c.thickness);
        else
            s.laatanpaksuus(k).setListIndex(0);
        s.kenttänimi(k).setListIndex(c.spanBar);
    }
    s.tukinimi(0).setListIndex(c.supportBar);
    s.palonkestoaika(0).setListIndex(1);
    s.palokuorma(0).setText("1.00");
    s.palonkestoaika(1).setListIndex(0);
    main().lisäteräs.setText(c.fsk);
    for (int box : c.boxes)
        expectBox(english(box) + (box == 1061 ? " 1." : ""));
    calculate();

    const calc::DesignRecords& run = program->lastRun.records;
    EXPECT_NEAR(run.fire.continuousFireSpan[calc::fireIndex(0, 0)], c.continuous30, 0.01);
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        const int x = calc::fireIndex(0, f);
        EXPECT_GE(run.fire.fireSupportMoment[x], 0);
        if (run.fire.fireLeverArm[x] < 0) {
            EXPECT_EQ(run.fire.fireSupportMoment[x], 0);
            EXPECT_EQ(run.fire.continuousFireSpan[x], run.fire.fireSpan[x]);
        }
    }
    // The two upper classes have their lever arm below zero in both projects.
    EXPECT_LT(run.fire.fireLeverArm[calc::fireIndex(0, 3)], 0);
    EXPECT_EQ(program->resultsWindow.get().stPnl(0).caption(), "Ready");
}

INSTANTIATE_TEST_SUITE_P(
    Projects, FireSupportBars,
    ::testing::Values(FireSupportCase{"slab80Bars12c150", "80", "500", 1, 6, {1042}, 5637.29},
                      FireSupportCase{"slab100Fsk700Bars16c150", nullptr, "700", 2, 7, {1061, 1042}, 7499.68}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
