// Start-up, the end of the program, the language change and the placing and
// enabling of the main windows.
#include "ui/NewProject.h"
#include "support/UserInput.h"
#include "support/ProgramFixture.h"
#include "ui/Shell.h"

#include "platform/qt/FormPeer.h"

using namespace vm;

using ShellTest = ProgramTest;

// With no file to read, each value checked here is a built-in fallback. Later tests rely on them,
// for example on one span and on the places 100, 100 and 200, 200.
TEST_F(ShellTest, StartsWithoutSettingsFileInEnglishWithOneSpanAtTheDefaultPlaces)
{
    Program& p = start();
    EXPECT_EQ(p.languageBase, 5);
    EXPECT_EQ(p.reloadingWindows, 0);
    EXPECT_EQ(main().caption(), "Valmora 45 composite slab[New project]");
    EXPECT_EQ(spans().caption(), "Dimensioning information[New project]");
    EXPECT_EQ(main().left(), 100);
    EXPECT_EQ(main().top(), 100);
    EXPECT_EQ(spans().left(), 200);
    EXPECT_EQ(spans().top(), 200);
    EXPECT_TRUE(main().visible());
    EXPECT_TRUE(spans().visible());
    EXPECT_EQ(p.spanCount, 1);
    EXPECT_TRUE(main().aukkoja(0).value());
    EXPECT_EQ(spans().width(), 3200);
    EXPECT_EQ(spans().height(), 6400);
    EXPECT_EQ(spans().palonkestoaika(0).listIndex(), 1);
    EXPECT_TRUE(p.projectPath.empty());
    EXPECT_EQ(ends, 0);
    // Starting writes nothing.
    EXPECT_FALSE(std::filesystem::exists(config.path()));
}

TEST_F(ShellTest, TheMainWindowAloneHasAnEntryInTheTaskbar)
{
    Program& p = start();
    // The desktop shows a normal window in its taskbar and task switcher; a
    // tool window it keeps out of them and above the normal ones.
    const auto type = [](plat::Form& form) { return plat::qt::windowOf(form)->windowType(); };
    EXPECT_TRUE(main().showInTaskbar());
    EXPECT_EQ(type(main()), Qt::Window);
    // The casts give the list elements one common type, which a braced list in a range-based for
    // needs. The results window and the about box are included because the rule covers more than
    // the two windows shown at the start.
    for (plat::Form* other : {static_cast<plat::Form*>(&spans()), &p.resultsWindow.form(),
                              static_cast<plat::Form*>(p.aboutBox.showForm())}) {
        EXPECT_FALSE(other->showInTaskbar()) << other->caption();
        EXPECT_EQ(type(*other), Qt::Tool) << other->caption();
    }
}

// Languages 13, 1 and 9 are accepted as stored. The number 7, zero and the non-number "x" all end
// at 5, so the captions are then compared with the English texts.
TEST_F(ShellTest, StartsInTheStoredLanguageAndFallsBackToEnglish)
{
    struct Case {
        const char* stored;
        short base;
        const char* newProject;
    } cases[] = {{"13", 13, "[Neues Projekt]"}, {"1", 1, "[Uusi tehtävä]"}, {"9", 9, "[Nytt projekt]"},
                 {"7", 5, "[New project]"}, {"0", 5, "[New project]"}, {"x", 5, "[New project]"}};
    for (const Case& c : cases) {
        config.write(std::string("[Lang]\nLanguage=") + c.stored + "\n");
        Program& p = start();
        EXPECT_EQ(p.languageBase, c.base) << c.stored;
        EXPECT_EQ(main().caption(), p.Text(901) + c.newProject) << c.stored;
        EXPECT_EQ(spans().caption(), p.Text(902) + c.newProject) << c.stored;
        EXPECT_EQ(main().Command2.caption(), p.Text(829));
        // Each case needs a fresh instance, since the language under test is the one read at the
        // start.
        program.reset();
    }
}

TEST_F(ShellTest, StartsAtTheStoredPositionsWithTheStoredSpanCount)
{
    // The blanks after the equals signs match the form in which Exit writes these numbers, so
    // reading has to accept them.
    config.write("[Position]\nStartupX= 1500\nStartupY= 600\nMeasurementX= 3000\nMeasurementY= 900\n"
                 "[Titles]\nHoles= 4\n");
    Program& p = start();
    EXPECT_EQ(main().left(), 1500);
    EXPECT_EQ(main().top(), 600);
    EXPECT_EQ(spans().left(), 3000);
    EXPECT_EQ(spans().top(), 900);
    EXPECT_EQ(p.spanCount, 4);
    EXPECT_EQ(spans().width(), 9630);
    EXPECT_EQ(spans().height(), 6270);
    EXPECT_EQ(spans().samaFrm.left(), 8160);
}

TEST_F(ShellTest, EscInTheMainWindowWritesTheSettingsAndEnds)
{
    start();
    main().move(1515, 330);
    ASSERT_TRUE(plat::user::pressKey(main(), plat::Key::Escape));
    EXPECT_EQ(ends, 1);
    // Positions, the span count and the fire time are stored with a leading blank, while the
    // language and FreeCreep are stored without one. rawValue returns the text untrimmed, so the
    // blank is part of the check.
    EXPECT_EQ(config.rawValue("StartupX"), " 1515");
    EXPECT_EQ(config.rawValue("StartupY"), " 330");
    EXPECT_EQ(config.rawValue("MeasurementX"), " 200");
    EXPECT_EQ(config.rawValue("ResultX"), " 300");
    EXPECT_EQ(config.rawValue("Holes"), " 1");
    EXPECT_EQ(config.rawValue("FTime"), " 1");
    EXPECT_EQ(config.rawValue("Language"), "5");
    EXPECT_EQ(config.rawValue("FreeCreep"), "0");
}

TEST_F(ShellTest, ExitButtonWritesTheSettingsAndEnds)
{
    start();
    ASSERT_TRUE(plat::user::click(main().Command2));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(config.rawValue("StartupX"), " 100");
}

// Closing a window by its box ends the program but skips the saving that Escape and the Exit
// button do. The counter ends runs on across both instances, hence 1 and then 2.
TEST_F(ShellTest, CloseBoxOfAnyMainWindowEndsWithoutWritingSettings)
{
    start();
    ASSERT_TRUE(plat::user::closeBox(spans()));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(std::filesystem::exists(config.path()));
    program.reset();

    start();
    ASSERT_TRUE(plat::user::closeBox(main()));
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(std::filesystem::exists(config.path()));
}

TEST_F(ShellTest, CloseBoxWhileTheWindowsAreReloadedDoesNotEnd)
{
    Program& p = start();
    // While reloadingWindows is not zero, a closing window counts as part of a reload: it is still
    // unloaded, but the program goes on.
    p.reloadingWindows = 1;
    ASSERT_TRUE(plat::user::closeBox(spans()));
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(p.spanWindow.isLoaded());
}

TEST_F(ShellTest, LanguageChangeReloadsTheWindowsWithANewProject)
{
    config.write("[Position]\nStartupX= 450\nMeasurementX= 600\n[Titles]\nHoles= 2\n");
    Program& p = start();
    // This move, the typed length and the third span button are all changes that the reload must
    // drop. None of them has been written to the settings.
    main().move(3000, 3000);
    plat::user::type(spans().jannemitta(0), "6000");
    main().aukkoja(2).setValue(true);
    p.projectPath = "/tmp/x.vlm";

    // The new language must be in languageBase before the call, because the reload stores that
    // number and builds the captions from it.
    p.languageBase = 13;
    ReloadMainWindows(p);

    EXPECT_EQ(ends, 0);
    EXPECT_EQ(p.reloadingWindows, 0);
    EXPECT_EQ(config.rawValue("Language"), " 13");
    EXPECT_EQ(main().caption(), p.Text(901) + "[Neues Projekt]");
    EXPECT_EQ(spans().caption(), p.Text(902) + "[Neues Projekt]");
    // The places come from the file, 450 and 600, not from the move to 3000. The span count
    // likewise returns to the stored 2.
    EXPECT_EQ(main().left(), 450);
    EXPECT_EQ(spans().left(), 600);
    EXPECT_EQ(p.spanCount, 2);
    EXPECT_EQ(spans().jannemitta(0).text(), "");
    EXPECT_TRUE(p.projectPath.empty());
    EXPECT_TRUE(main().visible());
    EXPECT_TRUE(spans().visible());
}

TEST_F(ShellTest, DisableAndEnableTheMainWindows)
{
    Program& p = start();
    DisableMainWindows(p);
    EXPECT_FALSE(main().enabled());
    EXPECT_FALSE(spans().enabled());
    // The click returns false because a disabled window lets no input through to its buttons.
    EXPECT_FALSE(plat::user::click(main().Command1));
    EnableMainWindows(p);
    EXPECT_TRUE(main().enabled());
    EXPECT_TRUE(spans().enabled());
}

TEST_F(ShellTest, CentreFormOnScreenAppliesTheValuesAsComputed)
{
    Program& p = start();
    const double sw = plat::screenWidth(), sh = plat::screenHeight();
    plat::Form& w = spans();
    w.setWidth(3000);
    w.setHeight(2000);
    CentreFormOnScreen(p, w);
    EXPECT_FLOAT_EQ(static_cast<float>(w.left()), static_cast<float>(sw / 2 - 1500));
    // The height counts at 85 percent. On a screen 12000 high, a form of 2000 gets the top 12000 *
    // 0.85 / 2 - 1000 = 4100.
    EXPECT_FLOAT_EQ(static_cast<float>(w.top()), static_cast<float>(sh * 0.85 / 2 - 1000));

    // A form larger than the screen is not held at the edge. Its left becomes sw / 2 - (sw + 3000)
    // / 2 = -1500, and its top is negative too, because 85 percent of the height is less than the
    // form's own.
    w.setWidth(sw + 3000);
    w.setHeight(sh);
    CentreFormOnScreen(p, w);
    EXPECT_LT(w.left(), 0);
    EXPECT_LT(w.top(), 0);
    EXPECT_EQ(services.desk().busyCount(), 2);
    // The pointer must be back to the default once the calls have returned.
    EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
}
