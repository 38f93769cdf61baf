// The resistances window: the records of a design run shown and copied, its
// layout for one to four spans, its place at the window whose menu opened it
// and the pseudo-modal handling.
#include "calc/Fixtures.h"
#include "calc/ResultLog.h"
#include "results/Kestavyydet.h"
#include "results/TableFixture.h"

using namespace vm;

namespace {

// Records of two spans as a design run leaves them.
void fillTwoSpans(calc::SpanResults& r)
{
    // The arrays have five places counted from 0, and those past the second span stay zero. The
    // unrounded figures are chosen so that the window has to round them: 40.714 must show as
    // 40.71.
    r.spanLength = {4000, 5000, 0, 0, 0};
    r.momentResistance = {40.714, 35.5, 0, 0, 0};
    // Two spans have one support between them, so the 11.0 in the second place is a decoy that no
    // cell or copied text may show. The 12.345 must come out as 12.35, which cutting off the
    // digits would not give.
    r.supportMomentResistance = {12.345, 11.0, 0, 0, 0};
    r.bendingStiffness = {2964.704, 3100, 0, 0, 0};
    // The shear values are a thousand times the kN/m that the window shows: 45600 becomes 45.60.
    r.shearResistance = {45600, 58293, 0, 0, 0};
    r.bondLimitedSpan = {5000, 5000, 0, 0, 0};
}

}  // namespace

using ResistancesWindowTest = TableTest;

// No design run is made here. The records are written straight into lastRun and the menu item is
// switched on by hand, so the expected texts depend on the window's own formatting and not on the
// calculation.
TEST_F(ResistancesWindowTest, TwoSpansShownAndCopied)
{
    Program& p = start();
    // The index is the span count less one, so aukkoja(1) means two spans. It is clicked before
    // the window opens, because the layout checked below is the one for that count.
    plat::user::click(main().aukkoja(1));
    fillTwoSpans(p.lastRun.records.results);
    SetResistancesMenuItems(p, true);
    ASSERT_TRUE(design(4));
    Kestävyydet* w = p.resistancesWindow.ifLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->caption(), "Resistances");
    EXPECT_EQ(w->width(), 6630);
    EXPECT_EQ(w->clientHeight(), 2355);
    // The second support belongs to a third span, so its heading, value and line must all be
    // hidden while those of the first support show.
    EXPECT_FALSE(w->Tuki(1).visible());
    EXPECT_FALSE(w->LMudTuki(1).visible());
    EXPECT_FALSE(w->Tukiviiva(1).visible());
    EXPECT_TRUE(w->Tuki(0).visible());
    EXPECT_EQ(w->yksikko(0).left(), 1800 + 2640 + 1215 + 40);
    EXPECT_EQ(w->Line1.x2(), 6630 - 90 - 120);
    // The button, 1695 wide, is centred in the window width less 90: 3270 - 847.5 = 2422.5. The
    // half is expected to survive, so the place must not be rounded to a whole number.
    EXPECT_EQ(w->Command1.left(), (6630 - 90) / 2.0 - 1695 / 2.0);
    EXPECT_FALSE(mainWindowsEnabled());

    // The bond-limited span of span 1 exceeds its length by a quarter; that
    // of span 2 equals it.
    EXPECT_EQ(w->LMud(0).caption(), "40.71");
    EXPECT_EQ(w->LMudTuki(0).caption(), "12.35");
    EXPECT_EQ(w->LVcu(0).caption(), "45.60");
    EXPECT_EQ(w->LVcu(1).caption(), "58.29");
    // The share is the span length over the bond-limited span, not the reverse: 4000 / 5000 gives
    // 80.00%, and 5000 / 5000 gives 100.00%.
    EXPECT_EQ(w->tartunta(0).caption(), "80.00%");
    EXPECT_EQ(w->tartunta(1).caption(), "100.00%");

    // Ctrl+C copies the bare values. Rows without a support value keep an empty cell in that
    // column, so that the values of span 2 stay under each other when pasted into a spreadsheet.
    ASSERT_TRUE(plat::user::pressKey(*w, plat::letterKey('C'), plat::CtrlModifier));
    EXPECT_EQ(clipboard(), "40.71\t12.35\t35.50\r\n"
                           "2964.70\t\t3100.00\r\n"
                           "45.60\t\t58.29\r\n"
                           "80.00%\t\t100.00%\r\n");
    // Ctrl+V does not paste here: it copies the table again, now with headings, row names and
    // units. The bond row has no unit but still ends with its tab, which keeps the column count
    // equal.
    ASSERT_TRUE(plat::user::pressKey(*w, plat::letterKey('V'), plat::CtrlModifier));
    EXPECT_EQ(clipboard(), "\tSpan 1\tSupport 1\tSpan 2\t\r\n"
                           "Bending resistance:\t40.71\t12.35\t35.50\tkNm/m\r\n"
                           "Flexural rigidity:\t2964.70\t\t3100.00\tkNm^2/m\r\n"
                           "Shear resistance:\t45.60\t\t58.29\tkN/m\r\n"
                           "Bond-% in use:\t80.00%\t\t100.00%\t\r\n");
}

TEST_F(ResistancesWindowTest, OneAndFourSpans)
{
    // One span before any design run: zeros and the whole bond in use.
    Program& p = start();
    p.resistancesWindow.show();
    Kestävyydet& one = *p.resistancesWindow.ifLoaded();
    // The widths do not grow by a fixed step: 3990 to 6630 is 2640 for the second span, but 6630
    // to 11970 is 5340 for the next two. A new span count therefore needs its own expected figure.
    EXPECT_EQ(one.width(), 3990);
    EXPECT_FALSE(one.Tuki(0).visible());
    // The two menu items give the same two forms as Ctrl+C and Ctrl+V in the test above.
    ASSERT_TRUE(plat::user::choose(one.mnuE(0)));
    EXPECT_EQ(clipboard(), "0.00\r\n0.00\r\n0.00\r\n100.00%\r\n");
    ASSERT_TRUE(plat::user::choose(one.mnuE(1)));
    EXPECT_EQ(clipboard(), "\tSpan 1\t\r\nBending resistance:\t0.00\tkNm/m\r\nFlexural rigidity:\t0.00\tkNm^2/m\r\n"
                           "Shear resistance:\t0.00\tkN/m\r\nBond-% in use:\t100.00%\t\r\n");
    // The window has to be closed before the span count is clicked, since the main windows are
    // disabled while it is open.
    ASSERT_TRUE(plat::user::click(one.Command1));
    EXPECT_TRUE(mainWindowsEnabled());

    plat::user::click(main().aukkoja(3));
    p.resistancesWindow.show();
    Kestävyydet& four = *p.resistancesWindow.ifLoaded();
    EXPECT_EQ(four.width(), 11970);
    EXPECT_EQ(four.yksikko(0).left(), 11040);
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(four.Tuki(j).visible());
        EXPECT_EQ(four.Tuki(j).caption(), "Support " + std::to_string(j + 1));
    }
    EXPECT_EQ(four.Jännek(3).caption(), "Span 4");
    ASSERT_TRUE(plat::user::choose(four.mnuE(0)));
    EXPECT_EQ(clipboard(), "0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\r\n0.00\t\t0.00\t\t0.00\t\t0.00\r\n"
                           "0.00\t\t0.00\t\t0.00\t\t0.00\r\n100.00%\t\t100.00%\t\t100.00%\t\t100.00%\r\n");
    ASSERT_TRUE(plat::user::choose(four.mnuE(1)));
    const std::string table = clipboard();
    // Counting stands in for the full text: a heading and four rows make 5 lines. Each has nine
    // cells (name, four spans, three supports, unit) and so 8 tabs, 40 in all.
    std::size_t lines = 0, tabs = 0;
    for (char ch : table) {
        lines += ch == '\n';
        tabs += ch == '\t';
    }
    EXPECT_EQ(lines, 5u);
    EXPECT_EQ(tabs, 5u * 8);
}

TEST_F(ResistancesWindowTest, OpensAtTheTopLeftCornerOfTheWindowWhoseMenuWasUsed)
{
    Program& p = start();
    SetResistancesMenuItems(p, true);
    spans_().move(2115, 1230);
    ASSERT_TRUE(plat::user::choose(menusOf(MainWindowKind::Span).design(4)));
    EXPECT_EQ(p.resistancesWindow->left(), 2115);
    EXPECT_EQ(p.resistancesWindow->top(), 1230);
    // OK leaves the focus where it is.
    plat::Control* before = main().activeControl();
    ASSERT_TRUE(plat::user::click(p.resistancesWindow->Command1));
    EXPECT_EQ(main().activeControl(), before);
    EXPECT_TRUE(mainWindowsEnabled());

    // The second opening uses the main window's menu and a different place, so a position kept
    // from the first opening would fail here.
    main().move(1500, 600);
    ASSERT_TRUE(design(4));
    EXPECT_EQ(p.resistancesWindow->left(), 1500);
    EXPECT_EQ(p.resistancesWindow->top(), 600);
    // The close box must unload the window and enable the main windows just as OK does, and unlike
    // the close box of the results window it must not end the program.
    ASSERT_TRUE(plat::user::closeBox(*p.resistancesWindow.ifLoaded()));
    EXPECT_FALSE(p.resistancesWindow.isLoaded());
    EXPECT_TRUE(mainWindowsEnabled());
    EXPECT_EQ(ends, 0);
}

TEST_F(ResistancesWindowTest, RecordsOfADesignRunToTheDigit)
{
    Program& p = start();
    calc::DesignFields fields = calctest::workedProject();
    // The calculation is called directly, without the windows, and its result stored where the
    // window finds it. The check of completed() makes a stopped run fail here instead of as a
    // puzzling difference in the copied text.
    p.lastRun = calc::DesignCalculation().CalculateAllSpans(fields, calc::catalogueTexts(p.languageBase));
    ASSERT_TRUE(p.lastRun.completed());
    p.resistancesWindow.show();
    ASSERT_TRUE(plat::user::choose(p.resistancesWindow->mnuE(1)));
    // Profile 45, 0.90 mm, 4000 mm span of a 150 mm slab.
    EXPECT_EQ(clipboard(), "\tSpan 1\t\r\n"
                           "Bending resistance:\t40.71\tkNm/m\r\n"
                           "Flexural rigidity:\t2964.68\tkNm^2/m\r\n"
                           "Shear resistance:\t58.29\tkN/m\r\n"
                           "Bond-% in use:\t27.58%\t\r\n");
}

// The figures expected at the end are those of the test above, reached through typed fields. If
// this test fails while that one passes, look at how the fields are read.
TEST_F(ResistancesWindowTest, OpenedAfterADesignRunOfTheWindows)
{
    Program& p = start();
    // The worked project of the calculation: profile 45, 0.90 mm, C25, creep
    // and shrinkage given, one span of 4000 mm, 150 mm slab, 2.5 kN/m² (30 %).
    plat::user::pick(main().levypaksuus, 2);
    plat::user::pick(main().betonilaatu, 1);
    plat::user::click(main().maaritaviruma);
    // Creep and shrinkage are typed because a run can also compute them from the age, the humidity
    // and span 1, and other values could change the expected digits.
    plat::user::replaceText(main().viruma, "2.0");
    plat::user::replaceText(main().kutistuma, "0.5");
    plat::user::replaceText(main().Tartuntavarmuus, "1.25");
    plat::user::replaceText(spans_().jannemitta(0), "4000");
    spans_().laatanpaksuus(0).setText(" 150");
    plat::user::replaceText(spans_().hyötykuorma(0), "2.50");
    plat::user::replaceText(spans_().pitkäaikaisosuus(0), "30");
    spans_().sallittutaipuma(0).setText(" 300");
    // A new project asks for fire resistance but has no fire load, and a run would stop at that
    // check. The first item of the list means no fire.
    spans_().palonkestoaika(0).setListIndex(0);
    // The box comes up during the key press, so it has to be announced beforehand.
    expectMessages({1042});   // "All spans are ok!"
    ASSERT_TRUE(plat::user::pressKey(main(), plat::Key::F7));
    ASSERT_TRUE(menusOf(MainWindowKind::Main).design(WindowMenus::resistancesItem).enabled());
    ASSERT_TRUE(design(WindowMenus::resistancesItem));
    ASSERT_TRUE(plat::user::choose(p.resistancesWindow->mnuE(0)));
    EXPECT_EQ(clipboard(), "40.71\r\n2964.68\r\n58.29\r\n27.58%\r\n");
}
