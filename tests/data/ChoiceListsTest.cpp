/*
 * Compares the choice lists with their expected items as exact strings, blanks included, and
 * checks the positions that go with them. The lists are plain functions of a profile or a flag,
 * except that the two-decimal ones also follow the current locale, which is shared by the whole
 * process. The slab thickness lists of the two profiles overlap with a shift of four positions,
 * and the last test checks how a chosen position is carried across that shift.
 */
#include "data/ChoiceLists.h"
#include "platform/locale/Format.h"

#include <gtest/gtest.h>

using namespace vm;

TEST(ChoiceLists, SpanListsKeepTheirLeadingBlanksOrHaveNone)
{
    EXPECT_EQ(DeflectionLimitList(), (ItemList{" 200", " 250", " 300", " 350", " 400", " 450", " 500"}));
    EXPECT_EQ(FireTimeList(), (ItemList{" 0", " 30", " 60", " 90", " 120"}));
    EXPECT_EQ(ScreedThicknessList(), (ItemList{"0", "50", "60", "70", "80", "90"}));
    EXPECT_EQ(BarDistanceList(), (ItemList{"10 mm", "40 mm"}));
}

TEST(ChoiceLists, TwoDecimalListsFollowTheLocale)
{
    // The lists are formed with the locale current at the call, so it is set before each group of
    // checks. The test ends on the point locale.
    plat::setCurrentLocale(plat::commaLocale());
    EXPECT_EQ(SheetThicknessList(), (ItemList{"0,70", "0,80", "0,90"}));
    EXPECT_EQ(PropFactorList(), (ItemList{"1,55", "1,70", "1,90", "2,10"}));
    plat::setCurrentLocale(plat::pointLocale());
    EXPECT_EQ(PropFactorList(), (ItemList{"1.55", "1.70", "1.90", "2.10"}));
}

TEST(ChoiceLists, SteelGradesWidenOnlyForFlagOne)
{
    EXPECT_EQ(SteelGradeList(0), ItemList{"350"});
    EXPECT_EQ(SteelGradeList(2), ItemList{"350"});
    EXPECT_EQ(SteelGradeList(1), (ItemList{"320", "350", "400"}));
    // The default is a position, not a grade: 350 stands at 1 in the three-item list and at 0 in
    // the one-item list.
    EXPECT_EQ(SteelGradeList(1)[SteelGradeDefaultPosition(1)], "350");
    EXPECT_EQ(SteelGradeList(0)[SteelGradeDefaultPosition(0)], "350");
}

TEST(ChoiceLists, SlabThicknessListsAreAlignedFourPositionsApart)
{
    const ItemList p45 = SlabThicknessList(0), p93 = SlabThicknessList(1);
    // The sizes are asserted because the loop below reads p45[i + 4]: its last i is 16, which
    // reaches position 20, the end of 21 items.
    ASSERT_EQ(p45.size(), 21u);
    ASSERT_EQ(p93.size(), 17u);
    EXPECT_EQ(p45.front(), " 100");
    EXPECT_EQ(p45[4], " 140");
    EXPECT_EQ(p93[4], " 180");
    EXPECT_EQ(p93.back(), " 300");
    for (size_t i = 0; i < p93.size(); ++i)
        EXPECT_EQ(p93[i], p45[i + 4]);
}

TEST(ChoiceLists, BarListsPairAreasWithNames)
{
    for (int profile : {0, 1}) {
        for (const BarList* list : {&SpanBarList(profile), &SupportBarList(profile)}) {
            // Areas and name offsets are parallel: one position picks both, so a length mismatch
            // would pair a bar with another's name.
            ASSERT_EQ(list->areas.size(), list->nameOffsets.size());
            EXPECT_EQ(list->areas[0], "0");
            EXPECT_EQ(list->nameOffsets[0], 0);
        }
    }
    EXPECT_EQ(SpanBarList(0).areas[2], "190");
    EXPECT_EQ(SpanBarList(1).areas[4], "645");
    EXPECT_EQ(SupportBarList(1).areas[5], "646");
    EXPECT_EQ(SupportBarList(0).areas.back(), "1340");
    EXPECT_EQ(SupportBarList(1).nameOffsets.back(), 723);
}

TEST(ChoiceLists, KeptThicknessPosition)
{
    // count is the length of the list before the change (0 when never filled) and current the
    // position in it, with -1 for no item. From profile 0 to 1 a position drops by 4, not below 0:
    // 10 becomes 6. The other way it grows by 4: 6 becomes 10, and -1 becomes 3.
    struct Case {
        int profile, previous, count, current, expected;
    } cases[] = {
        {0, 0, 0, -1, 4},     // never filled: 140 mm
        {1, 1, 0, -1, 0},     // never filled, profile 93: 140 mm
        {0, 0, 21, 7, 7},     // same profile keeps the position
        {1, 0, 21, 10, 6},    // 200 mm stays 200 mm on profile 93
        {0, 1, 17, 6, 10},    // and back
        {1, 0, 21, 0, 0},     // 100 .. 130 mm become 140 mm
        {1, 0, 21, 3, 0},
        {0, 0, 21, -1, -1},   // typed value, profile unchanged: no item
        {0, 1, 17, -1, 3},    // typed value after profile 93: 130 mm
        {1, 1, 17, -1, 0},    // typed value on profile 93: 140 mm
        {1, 0, 21, -1, 0},
        {1, 1, 21, 18, 14},   // a profile-45 list left in a hidden column: 280 mm
        {1, 1, 21, 16, 16},   // a position the profile-93 list holds stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptThicknessPosition(c.profile, c.previous, c.count, c.current), c.expected)
            << c.profile << " " << c.previous << " " << c.count << " " << c.current;
}
