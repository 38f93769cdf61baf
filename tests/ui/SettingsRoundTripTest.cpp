// What Exit writes comes back in the next start and the next new project.
#include "ui/NewProject.h"
#include "files/Settings.h"
#include "support/UserInput.h"
#include "support/ProgramFixture.h"
#include "ui/Shell.h"

using namespace vm;

using SettingsRoundTrip = ProgramTest;

// Two runs share one settings file. The first changes the fields and leaves through ExitProgram,
// and the second must show the same values. Each value used differs from the start-up default, so
// a setting that was not stored or not read shows up as a failure.
TEST_F(SettingsRoundTrip, ExitKeepsPositionsSpanCountFireTimeAndDesignDefaults)
{
    start();
    main().move(1200, 450);
    spans().move(2400, 900);
    // The span buttons count from zero, so aukkoja(2) chooses three spans, which is the count
    // checked after the restart.
    ASSERT_TRUE(plat::user::click(main().aukkoja(2)));
    ASSERT_TRUE(plat::user::pick(spans().palonkestoaika(0), 3));
    ASSERT_TRUE(plat::user::replaceText(main().lisäteräs, " 460 "));
    ASSERT_TRUE(plat::user::replaceText(main().palovarmuus, "1.10"));
    // This click has to come before the typing below, because viruma and kutistuma take input only
    // while maaritaviruma is on.
    ASSERT_TRUE(plat::user::click(main().maaritaviruma));
    ASSERT_TRUE(plat::user::type(main().viruma, "2.5"));
    ASSERT_TRUE(plat::user::type(main().kutistuma, "0.3"));
    ExitProgram(*program);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(config.rawValue("SteelStrength"), "460");
    EXPECT_EQ(config.rawValue("FreeCreep"), "1");
    // The first instance goes away before the next start, so what the second one shows cannot be
    // left over in its windows.
    program.reset();

    Program& p = start();
    EXPECT_EQ(main().left(), 1200);
    EXPECT_EQ(main().top(), 450);
    EXPECT_EQ(spans().left(), 2400);
    EXPECT_EQ(spans().top(), 900);
    EXPECT_EQ(p.spanCount, 3);
    // The time was picked in span 1 with three spans in use, yet the fourth, unused span is
    // checked too: one stored fire time fills the lists of all four.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(spans().palonkestoaika(k).listIndex(), 3);
    EXPECT_EQ(main().lisäteräs.text(), "460");
    EXPECT_EQ(main().palovarmuus.text(), "1.10");
    EXPECT_EQ(main().maaritaviruma.value(), 1);
    EXPECT_TRUE(main().viruma.enabled());
    EXPECT_EQ(main().viruma.text(), "2.5");
    EXPECT_EQ(main().kutistuma.text(), "0.3");
}

// Exit treats the factors differently. Text that is no number is replaced by 1.15 for steel and
// 1.50 for concrete, while the own weight factor is stored as typed.
TEST_F(SettingsRoundTrip, NonNumericMaterialFactorsAreStoredAsTheirDefaults)
{
    start();
    ASSERT_TRUE(plat::user::replaceText(main().lisäteräsvarmuus, "abc"));
    ASSERT_TRUE(plat::user::replaceText(main().betoninvarmuus, ""));
    ASSERT_TRUE(plat::user::replaceText(main().omapainovarmuus, "x y"));
    ExitProgram(*program);
    EXPECT_EQ(config.rawValue("SteelSafetyFactor"), "1.15");
    EXPECT_EQ(config.rawValue("ConcreteSafetyFactor"), "1.50");
    EXPECT_EQ(config.rawValue("OwnSafetyW"), "x y");

    // A new project takes its factors from the settings again. The stored "x y" is read up to the
    // first blank, so the field shows "x".
    NewProject(*program);
    EXPECT_EQ(main().lisäteräsvarmuus.text(), "1.15");
    EXPECT_EQ(main().omapainovarmuus.text(), "x");
}

TEST_F(SettingsRoundTrip, InACommaLocaleTheStoredDefaultsReadBackAsNumbers)
{
    // The locale is set before the start so that the stored defaults are both written and read
    // with a decimal comma.
    plat::setCurrentLocale(plat::commaLocale());
    start();
    ASSERT_TRUE(plat::user::replaceText(main().lisäteräsvarmuus, "abc"));
    ASSERT_TRUE(plat::user::replaceText(main().betoninvarmuus, "1.5"));
    ExitProgram(*program);
    EXPECT_EQ(config.rawValue("SteelSafetyFactor"), "1,15");
    EXPECT_EQ(config.rawValue("ConcreteSafetyFactor"), "1,50");
    program.reset();

    start();
    EXPECT_EQ(main().lisäteräsvarmuus.text(), "1,15");
    // The number is compared here, not the text: "1,50" must parse as 1.5 under the same locale.
    EXPECT_EQ(plat::parseNumber(main().betoninvarmuus.text()), 1.5);
}

// Some keys are read up to the first blank and others whole. Creep "2.5 and more" gives "2.5", but
// the steel and concrete safety factors keep everything after the leading blanks, so " 1.4 x"
// gives "1.4 x".
TEST_F(SettingsRoundTrip, FirstTokensAndWholeValues)
{
    config.write("[Dimensioning]\nCreep=2.5 and more\nShrinkage=  0.4\nSteelSafetyFactor=1.2 and more\n"
                 "ConcreteSafetyFactor= 1.4 x\nAdditionalSafetyW=1.6 z\nSteelStrength=550 N\nFreeCreep=1\n");
    start();
    EXPECT_EQ(main().viruma.text(), "2.5");
    EXPECT_EQ(main().kutistuma.text(), "0.4");
    EXPECT_EQ(main().lisäteräsvarmuus.text(), "1.2 and more");
    EXPECT_EQ(main().betoninvarmuus.text(), "1.4 x");
    EXPECT_EQ(main().hyötyvarmuus.text(), "1.6");
    EXPECT_EQ(main().lisäteräs.text(), "550");
    EXPECT_EQ(main().maaritaviruma.value(), 1);
    EXPECT_TRUE(main().kutistuma.enabled());
}

// A stored count that is out of range or no number falls back to four spans, whereas a missing
// settings file gives one.
TEST_F(SettingsRoundTrip, StoredSpanCountsOutsideOneToThreeGiveFourSpans)
{
    for (const char* stored : {"0", "5", "-1", "x"}) {
        config.write(std::string("[Titles]\nHoles=") + stored + "\n");
        Program& p = start();
        EXPECT_EQ(p.spanCount, 4) << stored;
        EXPECT_TRUE(main().aukkoja(3).value());
        program.reset();
    }
}

TEST_F(SettingsRoundTrip, NewProjectWithTheShownSpanCountStillLaysOutAndFills)
{
    config.write("[Titles]\nHoles=2\n");
    Program& p = start();
    // Moving the frame and clearing the list make the redo visible. The count stays at two, so
    // NewProject must lay out and fill without relying on a change of count.
    spans().Frame3D1(1).setLeft(5);
    spans().laatanpaksuus(1).clear();
    NewProject(p);
    EXPECT_EQ(p.spanCount, 2);
    EXPECT_EQ(spans().Frame3D1(1).left(), 2400);
    EXPECT_EQ(spans().laatanpaksuus(1).text(), " 140");
}

TEST_F(SettingsRoundTrip, WiderSteelGradesAndPresetsOutsideTheLists)
{
    config.write("[Titles]\nVekloVersio=1\nFTime=9\n[Dimensioning]\nFreeCreep=2\n");
    start();
    EXPECT_EQ(main().teräslaatu.items(), (ItemList{"320", "350", "400"}));
    EXPECT_EQ(main().teräslaatu.text(), "350");
    // FTime=9 lies past the five entries of the list, so the default index 1 is chosen. In the
    // same way FreeCreep=2 counts as off and leaves the creep field disabled.
    EXPECT_EQ(spans().palonkestoaika(0).listIndex(), 1);
    EXPECT_EQ(main().maaritaviruma.value(), 0);
    EXPECT_FALSE(main().viruma.enabled());
}

TEST_F(SettingsRoundTrip, ContactDetailsAreCutToTheirBuffersAndTrimmed)
{
    config.write("[Titles]\nRname=  Anna Designer  \nPostcode=1234567890123456789012345\nTele=" +
                 std::string(40, '7') + "\n");
    Program& p = start();
    p.designer = files::ReadContactDetails();
    EXPECT_EQ(p.designer.name, "Anna Designer");
    // Long values are cut, not rejected: 19 of the 25 postcode digits remain, and 29 of the 40
    // phone digits.
    EXPECT_EQ(p.designer.postcode, std::string("1234567890123456789"));
    EXPECT_EQ(p.designer.phone, std::string(29, '7'));
    EXPECT_EQ(p.designer.firm, "");

    p.designer.town = "Town";
    // With the old file gone, the values found below can only have come from WriteContactDetails.
    std::filesystem::remove(config.path());
    files::WriteContactDetails(p.designer);
    EXPECT_EQ(config.rawValue("PostCode"), "1234567890123456789");
    EXPECT_EQ(config.rawValue("PostAddress"), "Town");
    p.designer.town.clear();
    p.designer = files::ReadContactDetails();
    EXPECT_EQ(p.designer.town, "Town");

    // A pasted address of several lines stays one value and starts no keys.
    p.designer.street = "Katu 1\r\n[Lang]\r\nLanguage=13\nTele=1";
    files::WriteContactDetails(p.designer);
    p.designer = files::ReadContactDetails();
    // Each line break, whether CR LF or a lone LF, becomes one blank. The phone number and the
    // language checked next show that "Tele=1" and "Language=13" did not act as keys.
    EXPECT_EQ(p.designer.street, "Katu 1 [Lang] Language=13 Tele=1");
    EXPECT_EQ(p.designer.phone, std::string(29, '7'));
    EXPECT_EQ(files::ReadLanguageSetting(), 5);
}
