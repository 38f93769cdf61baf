/*
 * Checks reading and writing of the settings through a TempConfig, which each test that touches
 * settings creates before its first call. The tests cover the defaults of a missing file, window
 * positions, the language and the splitting off of a value's first token. Positions come back
 * through reference arguments, so the starting values show whether a call wrote to them.
 */
#include "files/Settings.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

TEST(SettingsFile, MissingFileGivesTheDefaults)
{
    TempConfig config;
    short left = -1, top = -1;
    files::ReadWindowPosition(0, left, top);
    EXPECT_EQ(left, 100);
    EXPECT_EQ(top, 100);
    files::ReadWindowPosition(1, left, top);
    EXPECT_EQ(left, 200);
    EXPECT_EQ(top, 200);
    files::ReadWindowPosition(2, left, top);
    EXPECT_EQ(left, 300);
    EXPECT_EQ(top, 300);
    EXPECT_EQ(files::ReadLanguageSetting(), 5);
    EXPECT_EQ(files::ReadSpanCountSetting(), 1);
    EXPECT_EQ(files::ReadFireTimeSetting(), 1);
    EXPECT_EQ(files::ReadSteelGradeFlag(), 0);
}

TEST(SettingsFile, WindowPositionOfAnUnknownWindowChangesNothing)
{
    TempConfig config;
    // The file does hold a position for window 0, and the last read finds it. The unchanged 7 and
    // 8 are therefore due to the unknown window numbers and not to an unreadable file.
    config.write("[Position]\nStartupX=1\nStartupY=2\n");
    short left = 7, top = 8;
    files::ReadWindowPosition(3, left, top);
    files::ReadWindowPosition(-1, left, top);
    EXPECT_EQ(left, 7);
    EXPECT_EQ(top, 8);
    files::ReadWindowPosition(0, left, top);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(top, 2);
}

TEST(SettingsFile, KeysCompareWithoutCaseAndLargeValuesStayIn16Bits)
{
    TempConfig config;
    config.write("[position]\nstartupx=40000\nSTARTUPY=-40000\n[LANG]\nlanguage=13\n");
    short left = 0, top = 0;
    files::ReadWindowPosition(0, left, top);
    EXPECT_EQ(left, 32767);
    EXPECT_EQ(top, -32768);
    EXPECT_EQ(files::ReadLanguageSetting(), 13);
}

TEST(SettingsFile, LanguageIsWrittenWithItsLeadingBlank)
{
    TempConfig config;
    files::WriteLanguageSetting(9);
    // The raw text is checked because the reading function returns 9 and does not show the blank.
    EXPECT_EQ(config.rawValue("Language"), " 9");
    EXPECT_EQ(files::ReadLanguageSetting(), 9);
}

TEST(SettingsFile, FirstToken)
{
    // Leading blanks are skipped but a leading tab is not: it ends the token at once, so "\t7"
    // gives an empty one.
    struct Case {
        const char* text;
        const char* token;
    } cases[] = {
        {"", ""}, {"   ", ""}, {"2.5", "2.5"}, {"2.5 and more", "2.5"}, {"  1.35\tx", "1.35"},
        {"abc\r\n", "abc"}, {"\t7", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::FirstToken(c.text), c.token) << '"' << c.text << '"';
}
