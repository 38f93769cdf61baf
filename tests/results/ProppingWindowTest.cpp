// The propping window: its layout for one to four spans, the prop spacings of
// a known project, the two clipboard texts, the checks of the propping inputs
// and the pseudo-modal handling.
#include "results/tuenta.h"
#include "results/TableFixture.h"

using namespace vm;

using plat::MsgIcon;

namespace {

// Every row of a copied text ends with this pair, the last row included, so the seven bare values
// of one span give seven of them.
const char* const CRLF = "\r\n";

}  // namespace

using ProppingWindowTest = TableTest;

// One span is the narrowest layout, so the controls of further columns must be hidden. The prop
// spacings are pinned to the digit here, and later tests compare against them.
TEST_F(ProppingWindowTest, OneSpanOfTheKnownProjectShownAndCopied)
{
    Program& p = startKnownProject();
    ASSERT_TRUE(design(6));
    // ifLoaded() can give null, so the assertion below has to stop the test before the pointer is
    // used.
    tuenta* w = p.proppingWindow.ifLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->caption(), "Admissible spans for casting");
    EXPECT_EQ(w->width(), 4425);
    // The frame takes 90 of the outer width, 4425 - 90 = 4335. The first panel fills the client
    // width and the other three are 240 narrower, 4335 - 240 = 4095.
    EXPECT_EQ(w->clientWidth(), 4335);
    EXPECT_EQ(w->clientHeight(), 4050);
    EXPECT_EQ(w->panel1.width(), 4335);
    EXPECT_EQ(w->panel2.width(), 4095);
    EXPECT_EQ(w->panel3.width(), 4095);
    EXPECT_EQ(w->panel4.width(), 4095);
    // The button is centred in a 4095 wide panel: 2047.5 - 1147.5 = 900.
    EXPECT_EQ(w->Command1.left(), 4095 / 2.0 - 2295 / 2.0);
    // A single span needs no heading, so even the heading of the first column is hidden. With two
    // or more spans JP(0) shows.
    EXPECT_FALSE(w->JP(0).visible());
    EXPECT_FALSE(w->tuki1(1).visible());
    EXPECT_FALSE(w->laatta(1).visible());
    EXPECT_EQ(w->leveys.caption(), "100");
    EXPECT_EQ(w->taipuma.caption(), "300");
    EXPECT_EQ(w->varmuus.caption(), "1.70");
    // The leading space belongs to the thickness text and is kept in the caption as well as in
    // both clipboard texts.
    EXPECT_EQ(w->laatta(0).caption(), " 200");
    // Deflection decides one and three sheet spans, the support moment with
    // the reaction two.
    EXPECT_EQ(w->tuki1(0).caption(), "1432");
    EXPECT_EQ(w->tuki2(0).caption(), "1607");
    EXPECT_EQ(w->tuki3(0).caption(), "1779");
    EXPECT_FALSE(mainWindowsEnabled());
    EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
    EXPECT_EQ(main().mousePointer(), plat::MousePointer::Default);

    // Ctrl+A copies the bare values, one row per quantity, while Ctrl+Insert below copies the
    // table with labels and units. They give the same two kinds of text as mnuEdit(0) and
    // mnuEdit(1).
    ASSERT_TRUE(plat::user::pressKey(*w, plat::letterKey('A'), plat::CtrlModifier));
    EXPECT_EQ(clipboard(), "100\r\n300\r\n1.70\r\n 200\r\n1432\r\n1607\r\n1779\r\n");
    ASSERT_TRUE(plat::user::pressKey(*w, plat::Key::Insert, plat::CtrlModifier));
    // The first operand must be a std::string, because two plain character pointers cannot be
    // joined with +. The span heading follows two tabs so that it stands above the values, after
    // the label and the symbol or unit.
    EXPECT_EQ(clipboard(), std::string("Width of rail\t100\tmm") + CRLF + "Admissible deflection\t300\tL/a" + CRLF +
                               "Safety factor\t1.70" + CRLF + "\t\tSpan 1" + CRLF + "Slab thickness\t(h)\t 200" +
                               CRLF + "1-span\t(no propping)\t1432" + CRLF + "2-span\t(one propping)\t1607" + CRLF +
                               "3-span\t(two propping)\t1779" + CRLF);
}

TEST_F(ProppingWindowTest, FourSpansShowEveryColumnEachFromItsOwnThickness)
{
    Program& p = startKnownProject(4);
    // The tick for one common thickness is cleared first so that spans 2 and 4 can differ. Spans 1
    // and 3 keep the 200 of the known project.
    spans_().samatChk(mitoitus::ThicknessRow).setValue(0);
    spans_().laatanpaksuus(1).setText("150");
    spans_().laatanpaksuus(3).setText(" 250");
    ASSERT_TRUE(design(6));
    tuenta& w = *p.proppingWindow.ifLoaded();
    EXPECT_EQ(w.width(), 8505);
    for (int j = 0; j < 4; ++j) {
        EXPECT_TRUE(w.JP(j).visible());
        EXPECT_TRUE(w.tuki3(j).visible());
        EXPECT_EQ(w.JP(j).caption(), "Span " + std::to_string(j + 1));
    }
    // Spans 1 and 3 still have the 200 mm slab, so they must repeat the 1432 of the one-span test.
    // A value taken from a neighbouring column would show up here.
    EXPECT_EQ(w.tuki1(0).caption(), "1432");
    EXPECT_EQ(w.tuki1(2).caption(), "1432");
    // A thinner slab carries its wet concrete over a longer distance.
    EXPECT_GT(std::stoi(w.tuki1(1).caption()), 1432);
    // The opposite case: the 250 mm slab is heavier than the 200 mm one, so its spacing must fall
    // below 1432.
    EXPECT_LT(std::stoi(w.tuki1(3).caption()), 1432);

    ASSERT_TRUE(plat::user::choose(w.mnuEdit(0)));
    // The two-span row is kept in a variable because the same tab-separated cells must appear
    // again in the labelled table below.
    const std::string cells = w.tuki2(0).caption() + "\t" + w.tuki2(1).caption() + "\t" + w.tuki2(2).caption() +
                              "\t" + w.tuki2(3).caption();
    // The expected text is built from the captions, so this checks order and separators rather
    // than the numbers. The thicknesses appear as they were set, 150 without a leading space and
    // 250 with one.
    EXPECT_EQ(clipboard(), "100\r\n300\r\n1.70\r\n 200\t150\t 200\t 250\r\n" + w.tuki1(0).caption() + "\t" +
                               w.tuki1(1).caption() + "\t" + w.tuki1(2).caption() + "\t" + w.tuki1(3).caption() +
                               CRLF + cells + CRLF + w.tuki3(0).caption() + "\t" + w.tuki3(1).caption() + "\t" +
                               w.tuki3(2).caption() + "\t" + w.tuki3(3).caption() + CRLF);
    ASSERT_TRUE(plat::user::choose(w.mnuEdit(1)));
    const std::string table = clipboard();
    EXPECT_NE(table.find("\r\n\t\tSpan 1\tSpan 2\tSpan 3\tSpan 4\r\n"), std::string::npos);
    EXPECT_NE(table.find("\r\n2-span\t(one propping)\t" + cells + "\r\n"), std::string::npos);
}

// The window width depends on the span count, and the inner panels follow it: for two spans 5655 -
// 90 - 240 = 5325. From two spans on, the span headings are visible.
TEST_F(ProppingWindowTest, TwoAndThreeSpansNarrowTheWindow)
{
    const struct {
        int spans;
        double width;
    } cases[] = {{2, 5655}, {3, 6990}};
    for (const auto& c : cases) {
        Program& p = startKnownProject(c.spans);
        ASSERT_TRUE(design(6));
        tuenta& w = *p.proppingWindow.ifLoaded();
        EXPECT_EQ(w.width(), c.width);
        EXPECT_EQ(w.panel2.width(), c.width - 90 - 240);
        EXPECT_TRUE(w.JP(0).visible());
        EXPECT_TRUE(w.laatta(1).visible());
        // The window is closed and the program dropped, so the next span count starts from a new
        // program.
        ASSERT_TRUE(plat::user::click(w.Command1));
        program.reset();
    }
}

TEST_F(ProppingWindowTest, ChecksOfThePropppingInputs)
{
    // The values index the focus array at the end of the loop, so both must keep the same order.
    // Unchanged is 0 and stands for the field focused before the run.
    enum Focus { Unchanged, Factor, Deflection, Rail };
    // The rows sit on both sides of the limits: deflection 100 and 1000 pass while 99 and 1001
    // fail, and rail width 40 and 1000 pass while 39 and 1001 fail. For the factor, 5.00 passes
    // and 5.01 fails. A lone range message moves the focus to its field; a text that is no number
    // leaves the focus alone.
    const struct Case {
        const char* factor;
        const char* deflection;
        const char* rail;
        std::vector<int> messages;
        std::vector<MsgIcon> icons;
        Focus focus;
    } cases[] = {
        {"5.00", "300", "100", {}, {}, Unchanged},
        {"5.01", "300", "100", {1053}, {MsgIcon::Exclamation}, Factor},
        {"1.00", "300", "100", {1053}, {MsgIcon::Exclamation}, Factor},
        {"2", "300", "100", {1053, 1056}, {MsgIcon::Exclamation, MsgIcon::Critical}, Unchanged},
        {"", "300", "100", {1053, 1056}, {MsgIcon::Exclamation, MsgIcon::Critical}, Unchanged},
        {"1.7a", "300", "100", {1056}, {MsgIcon::Critical}, Unchanged},
        {"1.70", "100", "40", {}, {}, Unchanged},
        {"1.70", "1000", "1000", {}, {}, Unchanged},
        {"1.70", "99", "100", {1054}, {MsgIcon::Exclamation}, Deflection},
        {"1.70", "1001", "100", {1054}, {MsgIcon::Exclamation}, Deflection},
        {"1.70", "L/300", "100", {1056}, {MsgIcon::Critical}, Unchanged},
        {"1.70", "300", "39", {1055}, {MsgIcon::Exclamation}, Rail},
        {"1.70", "300", "1001", {1055}, {MsgIcon::Exclamation}, Rail},
        {"1.70", "300", "", {1056}, {MsgIcon::Critical}, Unchanged},
        // The first failing check alone speaks.
        {"0.50", "50", "10", {1053}, {MsgIcon::Exclamation}, Factor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.factor) + " " + c.deflection + " " + c.rail);
        Program& p = startKnownProject();
        main().työtuki.setText(c.factor);
        main().tukitaipuma.setText(c.deflection);
        main().tukileveys.setText(c.rail);
        // The focus starts on a field that none of the checks concerns, so a move to a rejected
        // input can be told from no move.
        plat::user::focus(main().lisäteräs);
        // The answers must be scripted before the command, since the boxes come up while it runs.
        expectMessages(c.messages);
        // True means only that the menu command was carried out. It is also true when a check
        // refuses the input and no window opens.
        ASSERT_TRUE(design(6));
        EXPECT_EQ(icons(), c.icons);
        for (const auto& shown : services.messages().shown()) {
            EXPECT_EQ(shown.request.buttons, plat::MsgButtons::Ok);
            EXPECT_EQ(shown.request.title, plat::applicationName);
        }
        // The pointers must be back to default on both paths, after a refusal as well as after the
        // window has opened.
        EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
        EXPECT_EQ(spans_().mousePointer(), plat::MousePointer::Default);
        // The main windows are disabled only while the propping window is open, so a refused input
        // must leave them enabled.
        EXPECT_EQ(mainWindowsEnabled(), !c.messages.empty());
        if (c.messages.empty()) {
            ASSERT_TRUE(p.proppingWindow.isLoaded());
            EXPECT_TRUE(p.proppingWindow->visible());
            EXPECT_EQ(p.proppingWindow->varmuus.caption(), c.factor);
            EXPECT_EQ(p.proppingWindow->taipuma.caption(), c.deflection);
            EXPECT_EQ(p.proppingWindow->leveys.caption(), c.rail);
        } else {
            EXPECT_FALSE(p.proppingWindow.isLoaded());
            // The order follows the Focus enumeration: 0 is the field focused before the run, then
            // factor, deflection and rail width.
            plat::Control* focus[] = {&main().lisäteräs, &main().työtuki, &main().tukitaipuma, &main().tukileveys};
            EXPECT_EQ(main().activeControl(), focus[c.focus]);
        }
        // The boxes shown in this case are dropped so that they are not counted with those of the
        // next one.
        services.messages().clear();
        program.reset();
    }
}

TEST_F(ProppingWindowTest, SlabThicknessThatIsNoNumberStopsTheLoad)
{
    Program& p = startKnownProject(2);
    spans_().samatChk(mitoitus::ThicknessRow).setValue(0);
    // The text holds two letters O, not zeros. One unreadable thickness is enough to keep the
    // whole window from opening, although span 1 is valid.
    spans_().laatanpaksuus(1).setText("2OO");
    expectMessages({1056});
    ASSERT_TRUE(design(6));
    EXPECT_EQ(icons(), std::vector<MsgIcon>{MsgIcon::Critical});
    EXPECT_FALSE(p.proppingWindow.isLoaded());
    EXPECT_TRUE(mainWindowsEnabled());
}

TEST_F(ProppingWindowTest, CommaLocaleReadsAndShowsTheTypedTexts)
{
    // The locale is set before the program starts, so that start, input and design all run under
    // it.
    plat::setCurrentLocale(plat::commaLocale());
    Program& p = startKnownProject();
    main().työtuki.setText("1,70");
    ASSERT_TRUE(design(6));
    tuenta& w = *p.proppingWindow.ifLoaded();
    // The factor is shown with the comma as typed, and the spacings equal those for 1.70 under the
    // default locale, which proves that the comma was read as the decimal sign.
    EXPECT_EQ(w.varmuus.caption(), "1,70");
    EXPECT_EQ(w.tuki1(0).caption(), "1432");
    EXPECT_EQ(w.tuki3(0).caption(), "1779");
}

TEST_F(ProppingWindowTest, EveryWayOfClosingEnablesTheMainWindows)
{
    Program& p = startKnownProject();
    // The main windows take no commands while the window is open.
    ASSERT_TRUE(design(6));
    EXPECT_FALSE(design(6));
    // Enter, the close box and the button are tried in turn. Each must enable the main windows,
    // otherwise the next design(6) would be refused like the one above.
    ASSERT_TRUE(plat::user::pressKey(*p.proppingWindow.ifLoaded(), plat::Key::Enter));
    EXPECT_FALSE(p.proppingWindow.isLoaded());
    EXPECT_TRUE(mainWindowsEnabled());

    ASSERT_TRUE(design(6));
    ASSERT_TRUE(plat::user::closeBox(*p.proppingWindow.ifLoaded()));
    EXPECT_FALSE(p.proppingWindow.isLoaded());
    EXPECT_TRUE(mainWindowsEnabled());
    // Closing this window must not end the program.
    EXPECT_EQ(ends, 0);

    // Opened from the span data window before any design run.
    ASSERT_TRUE(plat::user::choose(menusOf(MainWindowKind::Span).design(6)));
    ASSERT_TRUE(p.proppingWindow.isLoaded());
    ASSERT_TRUE(plat::user::click(p.proppingWindow->Command1));
    EXPECT_TRUE(mainWindowsEnabled());
}
