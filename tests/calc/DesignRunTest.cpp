/*
 * Runs StartDesignRun on variants of the worked project and checks whether the run may proceed,
 * which message stops it and which texts come back. With offsetText every text appears as its
 * number in angle brackets, so no catalogue is needed. The last test feeds the same fields to
 * DesignCalculation, to tie the shown values to those used.
 */
#include "Fixtures.h"
#include "ResultLog.h"
#include "calc/DesignRun.h"

#include <gtest/gtest.h>

using namespace calc;
using namespace calctest;

namespace {

TEST(StartDesignRun, AFailedCheckGivesItsMessageWithTheTitleAndTheField)
{
    DesignFields f = workedProject();
    f.spanCount = 2;
    f.spans[0].pitkäaikaisosuus = "";
    f.spans[1].laatanpaksuus = "";
    f.general.viruma = "";   // not reached
    const DesignRunStart s = StartDesignRun(f, offsetText);
    EXPECT_FALSE(s.proceed);
    ASSERT_TRUE(s.message && s.failure);
    EXPECT_EQ(s.message->prompt, "<1025>");
    EXPECT_EQ(s.message->title, "<1022>");
    EXPECT_EQ(s.message->icon, MessageIcon::Exclamation);
    // The empty share in span 0 does not stop the checks; it is recorded as set to zero, and the
    // empty thickness at index 1 stops them.
    EXPECT_EQ(*s.failure, (InputFailure{1025, Field::laatanpaksuus, 1}));
    EXPECT_EQ(s.shareSetToZero, std::vector<int>{0});
    EXPECT_FALSE(s.creepText);
}

TEST(StartDesignRun, ABadGivenCreepStopsWithoutAField)
{
    DesignFields f = workedProject();
    f.general.viruma = "0.05";
    const DesignRunStart s = StartDesignRun(f, offsetText);
    EXPECT_FALSE(s.proceed);
    ASSERT_TRUE(s.message);
    EXPECT_EQ(s.message->prompt, "<1050>");
    EXPECT_EQ(s.message->title, "");
    EXPECT_FALSE(s.failure);
}

TEST(StartDesignRun, ComputedCreepIsWhatTheCalculationUses)
{
    DesignFields f = workedProject();
    f.general.maaritaviruma = 0;
    f.spans[0].laatanpaksuus = "250";   // shrinkage 0.575, shown and used as 0.58
    const DesignRunStart s = StartDesignRun(f, offsetText);
    ASSERT_TRUE(s.proceed);
    EXPECT_FALSE(s.message);
    EXPECT_EQ(s.shrinkageText, std::optional<std::string>("0.58"));
    DesignCalculation calc;
    ASSERT_TRUE(calc.CalculateAllSpans(f, offsetText).completed());
    EXPECT_EQ(calc.run.finalShrinkage, 0.58);
    EXPECT_EQ(calc.run.finalCreep, 2.39);
}

}  // namespace
