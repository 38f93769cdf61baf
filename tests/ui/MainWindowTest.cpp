// The general data of a new project, the span-count and profile options and
// the creep check box, driven as a user (or the project reader) does.
#include "ui/DesignData.h"
#include "ui/NewProject.h"
#include "support/UserInput.h"
#include "support/ProgramFixture.h"

using namespace vm;

using MainWindowTest = ProgramTest;

// Checks how the general data in the main window steers the columns of the span data window,
// through the controls and through the program's span count and sheet profile. Each test calls
// start() first, which leaves a new project with one span on profile 0, called "45" here. Span
// counts, texts and list entries are mostly entered as a user would; the second profile is set by
// value, as its option is hidden. The thickness tests rest on two lists in steps of 10: from 100
// on profile "45", and from 140 to 300 on profile "93".
TEST_F(MainWindowTest, NewProjectGivesTheDefaultsOfTheGeneralData)
{
    start();
    liittolev& w = main();
    EXPECT_TRUE(w.liittolevy(0).value());
    // The option of the second profile is hidden in a new project, so a user's click on it would
    // be refused; the tests below select it with setValue.
    EXPECT_FALSE(w.liittolevy(1).visible());
    EXPECT_EQ(w.levypaksuus.items(), (ItemList{"0.70", "0.80", "0.90"}));
    EXPECT_EQ(w.levypaksuus.listIndex(), 0);
    EXPECT_EQ(w.teräslaatu.text(), "350");
    EXPECT_EQ(w.lisäteräs.text(), "500");
    EXPECT_EQ(w.lisäteräsvarmuus.text(), "1.15");
    EXPECT_EQ(w.betonilaatu.text(), "20");
    EXPECT_EQ(w.betoninvarmuus.text(), "1.50");
    EXPECT_EQ(w.suhtkosteus.text(), "50");
    EXPECT_EQ(w.Ikäkuormitettaessa.text(), "28");
    EXPECT_EQ(w.maaritaviruma.value(), 0);
    // The two values can be entered only while the check box above is ticked, and it starts
    // cleared.
    EXPECT_FALSE(w.viruma.enabled());
    EXPECT_FALSE(w.kutistuma.enabled());
    EXPECT_EQ(w.viruma.text(), "");
    EXPECT_EQ(w.tukileveys.text(), "50");
    EXPECT_EQ(w.työtuki.text(), "1.90");
    EXPECT_EQ(w.tukitaipuma.text(), "300");
    EXPECT_EQ(w.omapainovarmuus.text(), "1.35");
    EXPECT_EQ(w.hyötyvarmuus.text(), "1.50");
    EXPECT_EQ(w.palovarmuus.text(), "1.00");
    EXPECT_EQ(w.Tartuntavarmuus.text(), "1.50");
    EXPECT_EQ(w.laattakaistanleveys.caption(), " 1000");
    // The width without the frame on both sides, which leaves the inner width of the window.
    EXPECT_EQ(w.width() - 2 * plat::Form::frameBorder, 7335);
    EXPECT_EQ(program->ribVoidDepth[0], 18.6);
    EXPECT_EQ(program->ribVoidDepth[1], 40.0);
}

TEST_F(MainWindowTest, DefaultsFollowTheCommaLocale)
{
    // The locale has to be set before start(): the defaults are put into the boxes as text, with
    // the decimal sign that holds at that moment.
    plat::setCurrentLocale(plat::commaLocale());
    start();
    EXPECT_EQ(main().lisäteräsvarmuus.text(), "1,15");
    EXPECT_EQ(main().työtuki.text(), "1,90");
    EXPECT_EQ(spans().hyötykuorma(0).text(), "1,50");
}

TEST_F(MainWindowTest, SelectingTheSelectedSpanCountLaysNothingOut)
{
    Program& p = start();
    // A left edge that no layout would give, used as a marker: if the click on the option already
    // selected laid the columns out again, 123 would be overwritten.
    spans().Frame3D1(0).setLeft(123);
    ASSERT_TRUE(plat::user::click(main().aukkoja(0)));
    EXPECT_EQ(spans().Frame3D1(0).left(), 123);
    EXPECT_EQ(p.spanCount, 1);
}

TEST_F(MainWindowTest, FewerSpansHideTheColumnsAndKeepTheirTexts)
{
    Program& p = start();
    mitoitus& s = spans();
    // Option i stands for i + 1 spans, so this gives three. It must come before the typing, since
    // a hidden column takes no keys.
    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    EXPECT_EQ(p.spanCount, 3);
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(plat::user::type(s.jannemitta(k), std::to_string(5000 + k)));
    // This box already holds a default, so its text is replaced; typing alone would add to the
    // end. The span lengths above start empty.
    ASSERT_TRUE(plat::user::replaceText(s.hyötykuorma(2), "4.00"));

    ASSERT_TRUE(plat::user::click(main().aukkoja(1)));
    EXPECT_EQ(p.spanCount, 2);
    // The column that goes away is both hidden and disabled, yet its text stays in the box, ready
    // for when it is shown again.
    EXPECT_FALSE(s.jannemitta(2).visible());
    EXPECT_FALSE(s.jannemitta(2).enabled());
    EXPECT_EQ(s.jannemitta(2).text(), "5002");

    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    EXPECT_TRUE(s.jannemitta(2).visible());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(s.jannemitta(k).text(), std::to_string(5000 + k));
    EXPECT_EQ(s.hyötykuorma(2).text(), "4.00");
}

TEST_F(MainWindowTest, CreepBoxGreysTheValuesAndKeepsThem)
{
    start();
    liittolev& w = main();
    ASSERT_TRUE(plat::user::click(w.maaritaviruma));
    ASSERT_TRUE(w.viruma.enabled());
    // An enabled box has the background of an ordinary field; a disabled one, further down, has
    // that of the panel.
    EXPECT_EQ(w.viruma.backColour(), w.lisäteräs.backColour());
    ASSERT_TRUE(plat::user::type(w.viruma, "2.5"));
    ASSERT_TRUE(plat::user::type(w.kutistuma, "0.3"));
    // The second click clears the tick. The typed values must stay in the disabled boxes, so that
    // the third click brings them back for editing.
    ASSERT_TRUE(plat::user::click(w.maaritaviruma));
    EXPECT_FALSE(w.viruma.enabled());
    EXPECT_FALSE(w.kutistuma.enabled());
    EXPECT_EQ(w.kutistuma.backColour(), w.Panel3D9.backColour());
    EXPECT_EQ(w.viruma.text(), "2.5");
    ASSERT_TRUE(plat::user::click(w.maaritaviruma));
    EXPECT_TRUE(w.kutistuma.enabled());
    EXPECT_EQ(w.kutistuma.text(), "0.3");
}

TEST_F(MainWindowTest, ProfileChangeKeepsTheThicknessInMillimetres)
{
    Program& p = start();
    mitoitus& s = spans();
    // Position 10 on this profile is 100 + 10 * 10 = 200.
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(0), 10));
    ASSERT_EQ(s.laatanpaksuus(0).text(), " 200");

    main().liittolevy(1).setValue(true);   // as a project file of profile "93" does
    EXPECT_EQ(p.sheetProfile, 1);
    // The list now starts at 140, so 200 stands at (200 - 140) / 10 = 6, and its 17 entries end at
    // 140 + 16 * 10 = 300. The position changes so that the thickness can stay.
    EXPECT_EQ(s.laatanpaksuus(0).listIndex(), 6);
    EXPECT_EQ(s.laatanpaksuus(0).text(), " 200");
    EXPECT_EQ(s.laatanpaksuus(0).listCount(), 17);
    EXPECT_EQ(main().tukileveys.text(), "100");
    EXPECT_EQ(main().tukitaipuma.text(), "400");
    EXPECT_EQ(s.kenttäteräs(0).list(5), "1149");

    main().liittolevy(0).setValue(true);
    EXPECT_EQ(s.laatanpaksuus(0).text(), " 200");
    EXPECT_EQ(s.laatanpaksuus(0).listIndex(), 10);
}

TEST_F(MainWindowTest, ThinSlabsBecome140OnProfile93AndNewProjectReturnsTo45)
{
    Program& p = start();
    ASSERT_TRUE(plat::user::click(main().aukkoja(1)));
    mitoitus& s = spans();
    // Cleared before the picks, which give the two columns different thicknesses.
    s.samatChk(mitoitus::ThicknessRow).setValue(0);
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(0), 0));   // 100
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(1), 3));   // 130
    // Both 100 and 130 lie below the thinnest entry of the new list, so each column lands on that
    // entry, 140.
    main().liittolevy(1).setValue(true);
    EXPECT_EQ(s.laatanpaksuus(0).text(), " 140");
    EXPECT_EQ(s.laatanpaksuus(1).text(), " 140");

    // The new project goes back to the first profile and its support values, but the thickness
    // stays at 140, which the longer list also holds.
    NewProject(p);
    EXPECT_EQ(p.sheetProfile, 0);
    for (int k = 0; k < p.spanCount; ++k)
        EXPECT_EQ(s.laatanpaksuus(k).text(), " 140");
    EXPECT_EQ(main().tukileveys.text(), "50");
    EXPECT_EQ(main().tukitaipuma.text(), "300");
}

TEST_F(MainWindowTest, TypedThicknessOutsideTheList)
{
    Program& p = start();
    mitoitus& s = spans();
    ASSERT_TRUE(plat::user::replaceText(s.laatanpaksuus(0), "145"));
    // The typed text has no leading space while the list entries do, which tells the two apart in
    // the checks below. A value not in the list has position -1.
    ASSERT_EQ(s.laatanpaksuus(0).text(), "145");
    ASSERT_EQ(s.laatanpaksuus(0).listIndex(), -1);

    // Profile unchanged: nothing is selected, the typed value stays.
    main().liittolevy(0).setValue(true);
    EXPECT_EQ(s.laatanpaksuus(0).listIndex(), -1);
    EXPECT_EQ(s.laatanpaksuus(0).text(), "145");

    main().liittolevy(1).setValue(true);
    EXPECT_EQ(s.laatanpaksuus(0).text(), " 140");
    ASSERT_TRUE(plat::user::replaceText(s.laatanpaksuus(0), "145"));
    // Selecting the same option again moves a typed value to the first entry on this profile,
    // whereas on "45" above it was left alone.
    main().liittolevy(1).setValue(true);
    EXPECT_EQ(s.laatanpaksuus(0).text(), " 140");
    ASSERT_TRUE(plat::user::replaceText(s.laatanpaksuus(0), "145"));
    main().liittolevy(0).setValue(true);
    // The result fits a shift of four positions between the lists: 140 is position 0 on "93" and 4
    // on "45", so -1 + 4 = 3, which is 130.
    EXPECT_EQ(s.laatanpaksuus(0).text(), " 130");
    EXPECT_EQ(p.spanCount, 1);
}

// A hidden column keeps the thickness list of the profile it was last filled
// for; a project of the other profile opened meanwhile must not leave it with
// a position beyond the list it gets when it is shown again.
TEST_F(MainWindowTest, ColumnShownAgainAfterAProfileChangeKeepsItsThickness)
{
    Program& p = start();
    mitoitus& s = spans();
    ASSERT_TRUE(plat::user::click(main().aukkoja(3)));
    s.samatChk(mitoitus::ThicknessRow).setValue(0);
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(1), 18));   // 280 on profile "45"
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(2), 20));   // 300
    ASSERT_TRUE(plat::user::pick(s.laatanpaksuus(3), 4));    // 140
    // The other columns are hidden before the profile changes, so they still have the list of "45"
    // with positions 18, 20 and 4 when they come back.
    ASSERT_TRUE(plat::user::click(main().aukkoja(0)));
    main().liittolevy(1).setValue(true);   // as a project file of profile "93" does

    ASSERT_TRUE(plat::user::click(main().aukkoja(3)));
    EXPECT_EQ(p.spanCount, 4);
    EXPECT_EQ(s.laatanpaksuus(1).listCount(), 17);
    // Positions 18 and 20 lie beyond the last position, 16, of the shorter list, so these columns
    // are matched by thickness instead.
    EXPECT_EQ(s.laatanpaksuus(1).text(), " 280");
    EXPECT_EQ(s.laatanpaksuus(2).text(), " 300");
    // Positions that the list of profile "93" holds carry over by position.
    EXPECT_EQ(s.laatanpaksuus(3).listIndex(), 4);
}

TEST_F(MainWindowTest, RecountSpansTakesTheFirstSelectedOption)
{
    Program& p = start();
    main().aukkoja(2).setValue(true);
    // Overwritten on purpose, so that the 3 below can only come from the selected option: position
    // 2 plus one.
    p.spanCount = 1;
    RecountSpans(p);
    EXPECT_EQ(p.spanCount, 3);

    for (int i = 0; i < 4; ++i)
        main().aukkoja(i).setValue(false);
    // With no option selected there is nothing to count from, and the former count stays.
    RecountSpans(p);
    EXPECT_EQ(p.spanCount, 3);
}
