/*
 * Checks DetermineCreepShrinkage on its two routes: creep and shrinkage computed from humidity,
 * age and slab thickness, or given by the designer and only checked. Each test changes a few texts
 * of the worked project, makes one call and compares the fields, which the call may rewrite, with
 * the returned result. Messages are compared through offsetText, so the tests depend on catalogue
 * offsets and not on wording.
 */
#include "Fixtures.h"
#include "ResultLog.h"
#include "calc/CreepShrinkage.h"
#include "platform/locale/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace calc;
using namespace calctest;

namespace {

// Inputs and expected outputs are texts, as in the fields. Some thicknesses carry a leading blank,
// which the calculation must accept.
struct ComputedCase {
    const char* humidity;
    const char* age;
    const char* thickness;
    const char* creep;
    const char* shrinkage;
};

class ComputedCreepShrinkage : public ::testing::TestWithParam<ComputedCase> {};

TEST_P(ComputedCreepShrinkage, WrittenWithTwoDecimals)
{
    const ComputedCase& c = GetParam();
    GeneralFields g = workedProject().general;
    g.maaritaviruma = 0;
    // No row expects this value, so a match below shows that the computed creep really replaced
    // it.
    g.viruma = "9.99";
    g.suhtkosteus = c.humidity;
    g.Ikäkuormitettaessa = c.age;
    SpanFields first = workedSpan();
    first.laatanpaksuus = c.thickness;
    const CreepShrinkageResult r = DetermineCreepShrinkage(g, first, offsetText);
    EXPECT_EQ(r.proceed, 1);
    EXPECT_FALSE(r.message.has_value());
    EXPECT_EQ(g.viruma, c.creep);
    EXPECT_EQ(g.kutistuma, c.shrinkage);
    // The result repeats the texts that were written into the fields; the two must agree.
    EXPECT_EQ(r.creepText, std::optional<std::string>(c.creep));
    EXPECT_EQ(r.shrinkageText, std::optional<std::string>(c.shrinkage));
}

// Creep is 2.66 - 0.0011 h for thick slabs at humidity 50 and age 28: 250 mm gives 2.385, shown as
// 2.39. The row with age 7 has the same shrinkage as 28 days at 200 mm, since age enters creep
// only.
INSTANTIATE_TEST_SUITE_P(
    Values, ComputedCreepShrinkage,
    ::testing::Values(ComputedCase{"50", "28", " 200", "2.44", "0.59"},   // 2.66 - 0.22; 0.586
                      ComputedCase{"80", "28", " 120", "1.68", "0.34"},   // 0.625^0.97 x 2.65; 0.335
                      // 149 mm is thin: 3.25 - 0.745; 150 mm thick: 2.66 - 0.165
                      ComputedCase{"50", "28", "149", "2.51", "0.60"},
                      ComputedCase{"50", "28", "150", "2.50", "0.60"},
                      // 0.63 - 0.00022 h = 0.575 exactly in decimal: shown as 0.58
                      ComputedCase{"50", "28", "250", "2.39", "0.58"},
                      ComputedCase{"50", "7", "200", "3.16", "0.59"},
                      // 2.66 - 2.563 = 0.097: shown as 0.10, the least value a designer may give
                      ComputedCase{"50", "28", "2330", "0.10", "0.12"}),
    [](const auto& info) {
        const ComputedCase& c = info.param;
        // A test name may hold only letters, digits and underscores, so the blank of \" 200\" is
        // removed below. The three inputs together keep the names distinct, as in
        // humidity50_age28_h200.
        std::string name = std::string("humidity") + c.humidity + "_age" + c.age + "_h" + c.thickness;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    });

// A computed value that would be shown below 0.1 stops the run with its own
// message, the focus on the give-values box, and nothing written.
TEST(CreepShrinkage, AComputedValueBelowTheLeastGivenOneStops)
{
    // The first row is stopped by creep, the second by shrinkage alone. The limit applies to the
    // rounded value: 0.097 is shown as 0.10 and passes in the table above, while 0.086 is shown as
    // 0.09 and stops.
    const std::pair<const char*, const char*> humidityAndThickness[] = {
        {"50", "2340"},   // creep 2.66 - 2.574 = 0.086
        {"80", "2200"},   // shrinkage 0.556 x 0.146 = 0.081, creep 0.16
    };
    for (auto [humidity, thickness] : humidityAndThickness) {
        SCOPED_TRACE(thickness);
        GeneralFields g = workedProject().general;
        g.maaritaviruma = 0;
        g.viruma = "9.99";
        g.kutistuma = "";
        g.suhtkosteus = humidity;
        SpanFields first = workedSpan();
        first.laatanpaksuus = thickness;
        const CreepShrinkageResult r = DetermineCreepShrinkage(g, first, offsetText);
        EXPECT_EQ(r.proceed, 0);
        ASSERT_TRUE(r.message.has_value());
        EXPECT_EQ(r.message->prompt, offsetText(1067));
        EXPECT_EQ(r.message->title, offsetText(1022));
        EXPECT_EQ(r.failure, (InputFailure{1067, Field::maaritaviruma, -1}));
        // Both preset texts must come back unchanged, even though one of the two values may have
        // been acceptable.
        EXPECT_EQ(g.viruma, "9.99");
        EXPECT_EQ(g.kutistuma, "");
        EXPECT_FALSE(r.creepText.has_value());
        EXPECT_FALSE(r.shrinkageText.has_value());
    }
}

// The expected pair equals the 120 mm row of the table above, so the 200 and 250 mm of the other
// spans had no influence.
TEST(CreepShrinkage, OnlyTheFirstSpanThicknessEnters)
{
    DesignFields f = workedProject();
    f.spanCount = 3;
    f.general.maaritaviruma = 0;
    f.spans[0].laatanpaksuus = "120";
    f.spans[1].laatanpaksuus = "200";
    f.spans[2].laatanpaksuus = "250";
    f.general.suhtkosteus = "80";
    DetermineCreepShrinkage(f.general, f.spans[0], offsetText);
    EXPECT_EQ(f.general.viruma, "1.68");
    EXPECT_EQ(f.general.kutistuma, "0.34");
}

TEST(CreepShrinkage, CommaLocaleWritesTheLocaleForm)
{
    // The locale outlives this test, so it is put back right after the call.
    const plat::LocaleInfo saved = plat::currentLocale();
    plat::setCurrentLocale(plat::commaLocale());
    GeneralFields g = workedProject().general;
    g.maaritaviruma = 2;   // greyed: computed
    DetermineCreepShrinkage(g, workedSpan(), offsetText);
    plat::setCurrentLocale(saved);
    EXPECT_EQ(g.viruma, "2,50");   // 2.495
    EXPECT_EQ(g.kutistuma, "0,60");
}

// An offset of 0 means that no message is expected, and a title of 0 that the message has no
// catalogue title.
struct GivenCase {
    const char* name;
    const char* creep;
    const char* shrinkage;
    short proceed;
    int offset;
    int title;
};

class GivenCreepShrinkage : public ::testing::TestWithParam<GivenCase> {};

// Given values are checked but not rewritten, so both fields must keep the typed text in every
// case.
TEST_P(GivenCreepShrinkage, CheckedInOrder)
{
    const GivenCase& c = GetParam();
    GeneralFields g = workedProject().general;
    g.maaritaviruma = 1;
    g.viruma = c.creep;
    g.kutistuma = c.shrinkage;
    const CreepShrinkageResult r = DetermineCreepShrinkage(g, workedSpan(), offsetText);
    EXPECT_EQ(r.proceed, c.proceed);
    EXPECT_EQ(g.viruma, c.creep);
    EXPECT_EQ(g.kutistuma, c.shrinkage);
    EXPECT_FALSE(r.creepText.has_value());
    if (c.offset == 0) {
        EXPECT_FALSE(r.message.has_value());
        return;
    }
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(r.message->prompt, offsetText(c.offset));
    EXPECT_EQ(r.message->title, c.title ? offsetText(c.title) : "");
    EXPECT_EQ(r.message->icon, MessageIcon::Exclamation);
}

// A value of exactly 0.1 passes. With creep 0.05 the answer is 1050 whatever the shrinkage text
// is, so the lower limit of creep is tested before shrinkage is looked at.
INSTANTIATE_TEST_SUITE_P(
    Values, GivenCreepShrinkage,
    ::testing::Values(GivenCase{"atLimit", "0.1", "0.1", 1, 0, 0},
                      GivenCase{"creepLow", "0.05", "0.01", 0, 1050, 0},
                      GivenCase{"creepLowShrinkageEmpty", "0.05", "", 0, 1050, 0},
                      GivenCase{"shrinkageLow", "2.0", "0.09", 0, 1051, 0},
                      GivenCase{"shrinkageEmpty", "2.0", "", 0, 1052, 1022},
                      GivenCase{"creepWord", "two", "0.5", 0, 1052, 1022}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
