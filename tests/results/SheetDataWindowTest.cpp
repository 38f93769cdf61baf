// The sheet data window: the data of the sheet of a known project, the two
// clipboard texts, the data of other sheets, the checks and the pseudo-modal
// handling.
#include "results/tekniset.h"
#include "results/TableFixture.h"

using namespace vm;

using plat::MsgIcon;

using SheetDataWindowTest = TableTest;

// The stored area is compared unrounded (942.4) and the window's texts rounded (942), so rounding
// too early in the calculation would show.
TEST_F(SheetDataWindowTest, KnownProjectShownAndCopied)
{
    Program& p = startKnownProject();
    ASSERT_TRUE(design(2));
    tekniset* w = p.sheetDataWindow.ifLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->caption(), "Technical information");
    EXPECT_EQ(w->clientWidth(), 7425);
    EXPECT_EQ(w->clientHeight(), 5385);
    EXPECT_EQ(w->levynimi.caption(), "Valmora 45");
    // Choosing the item returns while the window is still open; it acts as modal by keeping the
    // main and span windows disabled.
    EXPECT_FALSE(mainWindowsEnabled());
    EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
    // 0.72 * 1178 / 0.9 = 942.4 mm²/m; (350 / 1.1) * 942.4 / (500 / 1.15) = 689.7.
    EXPECT_DOUBLE_EQ(p.lastRun.records.results.sheetArea[0], 0.72 * 1178 / 0.9);

    // Ctrl+A copies the twelve values alone, with no line end after the last. The leading space of
    // the safety factor is part of the expected text.
    ASSERT_TRUE(plat::user::pressKey(*w, plat::letterKey('A'), plat::CtrlModifier));
    EXPECT_EQ(clipboard(), "0.80\r\n0.72\r\n942\r\n8.00\r\n690\r\n 1.7\r\n"
                           "24.32\r\n25.33\r\n2.14\r\n2.14\r\n21.59\r\n50.32");
    // Ctrl+V also writes to the clipboard here, as tab-separated rows with labels and units. The
    // last two rows hold a single space as second column, so that their values line up with those
    // of the inertia and moment rows.
    ASSERT_TRUE(plat::user::pressKey(*w, plat::letterKey('V'), plat::CtrlModifier));
    EXPECT_EQ(clipboard(),
              "Nominal thickness\t0.80\tmm\r\n"
              "Calculated thickness\t0.72\tmm\r\n"
              "Cross section area\t942\tmm^2/m\r\n"
              "Weight of the composite sheet\t8.00\tkg/m\r\n"
              "Compensatory tensile reinforcement of the sheet\t690\tmm^2/m\r\n"
              "Safety factor for the casting\t 1.7\r\n"
              "Moment of inertia\twith narrow flange pressed\t24.32\t(mm^4/m)*10E4\r\n"
              "Moment of inertia\twith wide flange pressed\t25.33\t(mm^4/m)*10E4\r\n"
              "Admissible bending moment\twith narrow flange pressed\t2.14\tkNm/m\r\n"
              "Admissible bending moment\twith wide flange pressed\t2.14\tkNm/m\r\n"
              "Admissible support reaction\t \t21.59\tkN/m\r\n"
              "Admissible shear force\t \t50.32\tkN/m");
}

TEST_F(SheetDataWindowTest, SheetsOfEitherProfileAndThickness)
{
    // The area follows from the core thickness: 0.63 * 1178 / 0.9 = 824.6, shown as 825. The
    // equivalent bar area is then (350 / 1.1) * 824.6 / (500 / 1.15) = 603.46, shown as 603.
    const struct {
        int profile;
        int thickness;
        const char* name;
        const char* core;
        const char* area;
        const char* weight;
        const char* equivalent;
    } cases[] = {
        {0, 0, "Valmora 45", "0.63", "825", "7.00", "603"},
        {1, 2, "Valmora 93", "0.82", "1408", "9.00", "1030"},
    };
    for (const auto& c : cases) {
        Program& p = start();
        main().liittolevy(c.profile).setValue(true);
        plat::user::pick(main().levypaksuus, c.thickness);
        ASSERT_TRUE(design(2));
        tekniset& w = *p.sheetDataWindow.ifLoaded();
        EXPECT_EQ(w.levynimi.caption(), c.name);
        EXPECT_EQ(w.laskentapaksuus.caption(), c.core);
        EXPECT_EQ(w.teräsala.caption(), c.area);
        EXPECT_EQ(w.paino1.caption(), c.weight);
        EXPECT_EQ(w.teräsvastaavuus.caption(), c.equivalent);
        // Destroys this round's windows first; start() alone would build the next Program while
        // the old one still exists.
        program.reset();
    }
}

TEST_F(SheetDataWindowTest, ChecksOfTheInputs)
{
    enum Focus { Unchanged, Factor, Rail };
    // The rows stand on both sides of each limit: the factor must be above 1 and at most 5, the
    // rail from 40 to 1000 with both ends allowed. Message 1056 covers texts that give no usable
    // number, and a zero bar strength or bar factor, either of which would put a zero divisor into
    // the equivalent bar area.
    const struct Case {
        const char* factor;
        const char* rail;
        const char* barStrength;
        const char* barFactor;
        int message;   // 0: the window opens
        Focus focus;
    } cases[] = {
        {"5", "40", "500", "1.15", 0, Unchanged},
        {"1.000001", "1000", "500", "1.15", 0, Unchanged},
        {"1", "100", "500", "1.15", 1053, Factor},
        {"5.01", "100", "500", "1.15", 1053, Factor},
        {"1.70", "39", "500", "1.15", 1055, Rail},
        {"1.70", "1001", "500", "1.15", 1055, Rail},
        {"1.7x", "100", "500", "1.15", 1056, Unchanged},
        {"1.70", "", "500", "1.15", 1056, Unchanged},
        {"1.70", "100", "", "1.15", 1056, Unchanged},
        {"1.70", "100", "500", "0", 1056, Unchanged},
        {"1.70", "100", "0", "1.15", 1056, Unchanged},
        {"1.70", "100", "500", "-", 1056, Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.factor) + " " + c.rail + " " + c.barStrength + " " + c.barFactor);
        Program& p = start();
        main().työtuki.setText(c.factor);
        main().tukileveys.setText(c.rail);
        main().lisäteräs.setText(c.barStrength);
        main().lisäteräsvarmuus.setText(c.barFactor);
        // Puts the focus on a field that no check moves it to, so that Unchanged can be told from
        // Factor and Rail.
        plat::user::focus(main().betoninvarmuus);
        // The expected prompt is read through the running program and must be queued before the
        // menu choice shows the box.
        if (c.message)
            expectMessages({c.message});
        // True even when a check refuses the input: it says only that the user could choose the
        // item.
        ASSERT_TRUE(design(2));
        EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
        EXPECT_EQ(main().mousePointer(), plat::MousePointer::Default);
        EXPECT_EQ(p.sheetDataWindow.isLoaded(), c.message == 0);
        EXPECT_EQ(mainWindowsEnabled(), c.message != 0);
        if (c.message) {
            EXPECT_EQ(icons(), std::vector<MsgIcon>{MsgIcon::Exclamation});
            // The order must follow the enum Focus, whose values index this array.
            plat::Control* focus[] = {&main().betoninvarmuus, &main().työtuki, &main().tukileveys};
            EXPECT_EQ(main().activeControl(), focus[c.focus]);
        }
        // The services outlive each round's program, so without this icons() would also return the
        // boxes of earlier rounds.
        services.messages().clear();
        program.reset();
    }
}

TEST_F(SheetDataWindowTest, CommaLocaleWritesTheFactorBackWithAPeriod)
{
    plat::setCurrentLocale(plat::commaLocale());
    Program& p = startKnownProject();
    main().työtuki.setText("1,70");
    ASSERT_TRUE(design(2));
    tekniset& w = *p.sheetDataWindow.ifLoaded();
    // The factor is typed with a comma but shown with a period and a leading space, unlike the
    // other decimals, which follow the locale.
    EXPECT_EQ(w.varmuus.caption(), " 1.7");
    EXPECT_EQ(w.nimellispaksuus.caption(), "0,80");
    EXPECT_EQ(w.laskentapaksuus.caption(), "0,72");
    EXPECT_EQ(w.momentti1.caption(), "2,14");
    ASSERT_TRUE(plat::user::choose(w.mnuEdit(0)));
    EXPECT_EQ(clipboard(), "0,80\r\n0,72\r\n942\r\n8,00\r\n690\r\n 1.7\r\n"
                           "24,32\r\n25,33\r\n2,14\r\n2,14\r\n21,59\r\n50,32");

    // A moment below 1 has no digit before the separator.
    program.reset();
    // The comma locale still holds; p and w went with the first program, hence the new reference.
    Program& q = start();
    main().työtuki.setText("5");
    ASSERT_TRUE(design(2));
    const std::string moment = q.sheetDataWindow->momentti1.caption();
    EXPECT_EQ(moment.substr(0, 1), ",") << moment;
    EXPECT_EQ(moment.size(), 3u) << moment;
}

TEST_F(SheetDataWindowTest, EveryWayOfClosingEnablesTheMainWindows)
{
    Program& p = start();
    ASSERT_TRUE(design(2));
    // The main window is disabled while the data window is open, so a second choice is refused.
    EXPECT_FALSE(design(2));
    ASSERT_TRUE(plat::user::click(p.sheetDataWindow->Command1));
    EXPECT_FALSE(p.sheetDataWindow.isLoaded());
    EXPECT_TRUE(mainWindowsEnabled());

    // Reopening from the span window's menu also proves that this window takes input again after
    // the first closing.
    ASSERT_TRUE(plat::user::choose(menusOf(MainWindowKind::Span).design(2)));
    ASSERT_TRUE(plat::user::closeBox(*p.sheetDataWindow.ifLoaded()));
    EXPECT_FALSE(p.sheetDataWindow.isLoaded());
    EXPECT_TRUE(mainWindowsEnabled());
    EXPECT_EQ(ends, 0);
}
