#include "calc/PropSpacing.h"
#include "calc/SheetProfile.h"
#include "calc/SheetSection.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace calc;

namespace {

struct SheetCase {
    const char* name;
    // Height, core thickness, strength, rail width and safety factor, in the order in which
    // ComputeSheetProperties takes them.
    double height, t, fy, bs, gamma;
    // The vector counts from 0, so slot n is compared with element n - 1.
    std::vector<double> slots;   // slots 1 to 12, two decimals
};

class SheetPropertiesTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetPropertiesTest, SlotsToTwoDecimals)
{
    const SheetCase& c = GetParam();
    SheetSectionValues v{};
    // A marker value that the calculation would not give: if the function wrote to slot 0, 13 or
    // 14, the comparisons at the end would fail.
    v[0] = v[13] = v[14] = -7;   // never written
    ComputeSheetProperties(v, c.height, c.t, c.fy, c.bs, c.gamma);
    // The tolerance is half of the second decimal, with a small allowance for values that lie
    // right on a rounding edge.
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_NEAR(v[slot], c.slots[slot - 1], 0.005 + 1e-9) << "slot " << slot;
    EXPECT_EQ(v[0], -7);
    EXPECT_EQ(v[13], -7);
    EXPECT_EQ(v[14], -7);
}

// Slots 2, 6, 10 and 12 are the slots before them divided by gamma: 36.71 / 1.7 = 21.59 in the
// first case. Slots 4 and 8 depend on gamma in another way: for profile 93, raising it from 1.7 to
// 1.9 moves slot 4 from 101.09 to 104.65, while slot 3 stays at 90.14.
INSTANTIATE_TEST_SUITE_P(
    Profiles, SheetPropertiesTest,
    ::testing::Values(
        SheetCase{"p45_t072", 45, 0.72, 350, 100, 1.7,
                  {3.63, 2.14, 26.47, 24.32, 3.64, 2.14, 24.45, 25.33, 36.71, 21.59, 85.54, 50.32}},
        SheetCase{"p93_t063", 93, 0.63, 350, 100, 1.7,
                  {5.44, 3.20, 90.14, 101.09, 5.55, 3.27, 86.87, 105.68, 25.15, 14.80, 31.48, 18.52}},
        // The stiffness search of profile 93 with the default propping factor.
        SheetCase{"p93_gamma19", 93, 0.63, 350, 100, 1.9,
                  {5.44, 2.86, 90.14, 104.65, 5.55, 2.92, 86.87, 107.28, 25.15, 13.24, 31.48, 16.57}},
        // A height other than 45 is profile 93.
        SheetCase{"p93_height935", 93.5, 0.63, 350, 100, 1.7,
                  {5.44, 3.20, 90.14, 101.09, 5.55, 3.27, 86.87, 105.68, 25.15, 14.80, 31.48, 18.52}}),
    [](const auto& info) { return std::string(info.param.name); });

// To 12 digits, computed apart from this program: profile 93 at another
// thickness, strength and rail, and a sheet thick enough for the stockiest
// webs' shear strength (a core thickness beyond the list's, as the function takes it).
class SheetPropertiesDigitsTest : public ::testing::TestWithParam<SheetCase> {};

// The tolerance is relative, because the slots range from about 4 to 177. Rounding the expected
// values to 12 digits costs at most about 5e-12 of a value, far below the 1e-9 allowed.
TEST_P(SheetPropertiesDigitsTest, SlotsAgreeWithTheFormulas)
{
    const SheetCase& c = GetParam();
    SheetSectionValues v{};
    ComputeSheetProperties(v, c.height, c.t, c.fy, c.bs, c.gamma);
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_NEAR(v[slot], c.slots[slot - 1], 1e-9 * c.slots[slot - 1]) << "slot " << slot;
}

// The two rails lie outside the range in which the bearing factor varies with the rail width: 20
// mm is below 100 t = 82 mm, and 1000 mm is above 500 t = 625 mm.
INSTANTIATE_TEST_SUITE_P(
    Profiles, SheetPropertiesDigitsTest,
    ::testing::Values(
        SheetCase{"p93_t082_rail20", 93, 0.82, 400, 20, 2.1,
                  {9.51558101602, 4.53122905525, 130.546547866, 143.00276312, 9.77763993652, 4.65601901739,
                   126.043860449, 143.012803012, 24.5096494895, 11.6712616617, 69.4142054637, 33.0543835541}},
        SheetCase{"p45_t125_rail1000", 45, 1.25, 320, 1000, 1.55,
                  {6.78043247446, 4.37447256417, 51.1702119681, 43.9704526867, 6.11221685398, 3.94336571224,
                   43.9704526867, 43.9704526867, 176.563524862, 113.911951524, 164.730082256, 106.277472423}}),
    [](const auto& info) { return std::string(info.param.name); });

// With gamma this close to 1, slot 8 meets slot 7, but slot 4 stays at 18.66 against 21.42 in slot
// 3. Treating slots 3 and 4 as equal for a gamma near 1 would therefore fail here.
TEST(SheetProperties, GammaJustAboveOneKeepsTheStiffnessReductionOfTheWideTensionFlange)
{
    SheetSectionValues v{};
    ComputeSheetProperties(v, 45, 0.63, 400, 10, 1.000001);
    EXPECT_NEAR(v[7], 20.00, 0.005);
    EXPECT_NEAR(v[8], v[7], 0.005);
    EXPECT_NEAR(v[3], 21.42, 0.005);
    EXPECT_NEAR(v[4], 18.66, 0.005);
}

TEST(SheetProperties, RailWidthEntersOnlyTheCripplingSlotsWithItsBearingFactor)
{
    const double t = 0.72;
    // Keeps everything but the rail width fixed, so a difference between two results comes from
    // the rail alone.
    auto slots = [t](double bs) {
        SheetSectionValues v{};
        ComputeSheetProperties(v, 45, t, 350, bs, 1.7);
        return v;
    };
    // With t = 0.72 the two limits are rails of 72 mm and 360 mm.
    const SheetSectionValues at100t = slots(100 * t);
    // Just under the limit, so that the formula for narrower rails is used and its end value can
    // be compared with the value at the limit; a jump between them would show.
    const SheetSectionValues below500t = slots(500 * t - 1e-9);
    const SheetSectionValues at500t = slots(500 * t);
    const SheetSectionValues wide = slots(1000);
    for (int slot = 1; slot <= 12; ++slot) {
        if (slot == 9 || slot == 10)
            continue;
        // Exact equality is intended: the rail width must not enter the arithmetic of these slots
        // at all, not even with an effect lost in rounding.
        EXPECT_EQ(at100t[slot], wide[slot]) << slot;
    }
    // The bearing factor is 2.0 at 100 t and 3.6 at 500 t from both sides.
    EXPECT_NEAR(at500t[9] / at100t[9], 3.6 / 2.0, 1e-9);
    EXPECT_NEAR(below500t[9] / at100t[9], 3.6 / 2.0, 1e-9);
    // The rail of 1000 mm is well past 360 mm, so the bearing factor must have stopped growing.
    EXPECT_NEAR(wide[9], at500t[9], 1e-9);
    // Slot 10 is slot 9 divided by the gamma of 1.7 passed in the lambda.
    EXPECT_NEAR(at100t[10], at100t[9] / 1.7, 1e-12);
}

TEST(SheetProperties, EffectiveWidth)
{
    // Not slender: the width less the part that never counts.
    EXPECT_DOUBLE_EQ(ComputeEffectiveWidth(10, 2, 1, 100, 4, 210000), 8);
    // Slender: the reduced width, or b - d when that is smaller.
    const double lambda = 1.052 * 63 / 0.63 * std::sqrt(350 / (210000 * 4.0));
    // Here lambda is about 2.15, which gives a reduced width of about 26.3 out of 63.
    const double reduced = 63 * (1 - 0.22 / lambda) / lambda;
    // With nothing deducted, b - d is the full 63, so the reduced width of 26.3 is the smaller one
    // and is returned.
    EXPECT_DOUBLE_EQ(ComputeEffectiveWidth(63, 0, 0.63, 350, 4, 210000), reduced);
    // The lower strength of 50 brings the reduced width up to about 56.6, so b - d = 63 - 30 = 33
    // becomes the smaller one.
    EXPECT_DOUBLE_EQ(ComputeEffectiveWidth(63, 30, 0.63, 50, 4, 210000), 33);
}

TEST(SheetProperties, PitchSectionOfAFullSymmetricPitch)
{
    // Equal flanges and the full web: the neutral axis is at mid-height.
    const double h = 45, s = 51.478;
    // The last three lengths are s / 2, s / 3 and s / 6, which add up to s.
    const PitchSection sec = ComputePitchSection(50, 50, h, s, s / 2, s / 3, s / 6);
    // Two flanges of 50 and two webs of 51.478 give 202.956.
    EXPECT_DOUBLE_EQ(sec.area, 100 + 2 * s);
    EXPECT_NEAR(sec.zA, h / 2, 1e-12);
    EXPECT_NEAR(sec.zB, h / 2, 1e-12);
}

// Prop spacing with the sheet values of profile 45, t 0.72, fy 350, rail 100, gamma 1.7.
class PropSpacingTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a test cannot pass changed sheet values on
    // to the next.
    void SetUp() override { ComputeSheetProperties(values, 45, 0.72, 350, 100, 1.7); }
    SheetSectionValues values{};
};

// The arguments after the rib void depth are the deflection limit as a divisor of the span, the
// slab thickness and the number of sheet spans. For this sheet and load the spacing grows with
// continuity.
TEST_F(PropSpacingTest, WorkedSpacingsForOneTwoAndThreeSpans)
{
    EXPECT_NEAR(ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 1), 1431.87, 0.005);
    EXPECT_NEAR(ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 2), 1606.74, 0.005);
    EXPECT_NEAR(ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 3), 1779.06, 0.005);
}

// A count below one returns 0 and does not throw. Counts above three are treated as three, hence
// the exact comparison.
TEST_F(PropSpacingTest, SpanCountsBelowOneAndAboveThree)
{
    EXPECT_EQ(ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 0), 0);
    EXPECT_EQ(ComputePropSpacing(values, ribVoidDepth(0), 300, 200, -1), 0);
    EXPECT_EQ(ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 5),
              ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 3));
}

// A 10 mm slab less the 18.6 mm void depth of profile 45 gives -8.6 mm of concrete. The error must
// come for each of the three span formulas.
TEST_F(PropSpacingTest, NoWetConcreteLoadIsAnError)
{
    // A slab thinner than the rib voids leaves a wet-concrete load of 0 or less.
    for (short K : {1, 2, 3})
        EXPECT_THROW(ComputePropSpacing(values, ribVoidDepth(0), 300, 10, K), plat::RuntimeError) << K;
}

// The spacing function has no argument for the safety factor. The repeated call shows that filling
// a second array leaves results from the first untouched, so no factor is remembered between
// calls; the array made with 2.1 gives a smaller spacing.
TEST_F(PropSpacingTest, TheSafetyFactorActsOnlyThroughTheSheetValues)
{
    const double before = ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 2);
    SheetSectionValues stiffer{};
    ComputeSheetProperties(stiffer, 45, 0.72, 350, 100, 2.1);
    EXPECT_EQ(ComputePropSpacing(values, ribVoidDepth(0), 300, 200, 2), before);
    EXPECT_LT(ComputePropSpacing(stiffer, ribVoidDepth(0), 300, 200, 2), before);
}

// Sheet values made up so that each limit of each sheet-span count decides in
// turn (that of the second reaction-with-moment limit for two spans never can);
// the spacings computed from the closed forms apart from this program.
struct DecidingLimit {
    short K;
    short profile;   // of the rib void depth
    // The S values go into the slots with the same numbers; a is the deflection divisor and h the
    // slab thickness.
    double S2, S4, S6, S8, S10, a, h;
    double spacing;
    // Printed when the comparison fails, to name the limit whose row broke.
    const char* decides;
};

// The row "none of three" has resistances so large that the result is 10000000, the spacing
// returned when no limit binds. In the other rows the named limit gives the smallest spacing, so
// leaving it out would let a larger one through and change the result.
TEST(PropSpacing, EachLimitDecidesItsOwnCase)
{
    const DecidingLimit cases[] = {
        {1, 0, 10.0, 160.0, 6.0, 40.0, 4.5, 200.0, 300.0, 72.9543597525, "reaction"},
        {1, 1, 0.5, 160.0, 2.0, 40.0, 15.0, 200.0, 120.0, 730.509623464, "span moment"},
        {1, 1, 10.0, 5.0, 0.5, 40.0, 20.0, 500.0, 120.0, 927.70461082, "deflection"},
        {1, 0, 1000000000.0, 1e+14, 1.0, 1.0, 1000000.0, 300.0, 200.0, 10000000.0, "none of three"},
        {2, 0, 10.0, 40.0, 10.0, 5.0, 10.0, 500.0, 300.0, 933.815804832, "reaction 2"},
        {2, 1, 10.0, 40.0, 2.0, 20.0, 4.5, 500.0, 300.0, 105.149842271, "reaction 4"},
        {2, 1, 0.5, 160.0, 10.0, 160.0, 40.0, 200.0, 120.0, 925.697037072, "span moment"},
        {2, 1, 1.0, 80.0, 0.5, 160.0, 6.0, 300.0, 120.0, 846.607226647, "support moment and reaction"},
        {2, 1, 2.0, 160.0, 0.5, 20.0, 80.0, 500.0, 120.0, 1077.45370611, "support moment"},
        {2, 1, 10.0, 5.0, 10.0, 5.0, 40.0, 500.0, 120.0, 1243.59762672, "deflection"},
        {3, 0, 3.0, 40.0, 10.0, 5.0, 15.0, 200.0, 300.0, 1724.39301973, "reaction 2"},
        {3, 1, 2.0, 40.0, 10.0, 5.0, 4.5, 500.0, 300.0, 98.5804416404, "reaction 4"},
        {3, 1, 0.5, 160.0, 10.0, 160.0, 40.0, 200.0, 120.0, 900.90914942, "span moment"},
        {3, 1, 3.0, 40.0, 0.5, 160.0, 6.0, 300.0, 120.0, 930.549979716, "support moment and reaction"},
        {3, 0, 10.0, 300.0, 20.0, 150.0, 25.0, 300.0, 300.0, 2954.36105053, "support moment and reaction 2"},
        {3, 1, 4.0, 10.0, 0.5, 10.0, 80.0, 500.0, 120.0, 1154.29022267, "support moment"},
        {3, 0, 10.0, 5.0, 10.0, 5.0, 80.0, 500.0, 120.0, 1063.93628261, "deflection"},
    };
    for (const DecidingLimit& c : cases) {
        // The slots not set below stay 0, so the spacing has to come from slots 2, 4, 6, 8 and 10.
        // Reading slot 1 in place of slot 2, for example, would give a wrong result.
        SheetSectionValues v{};
        v[2] = c.S2;
        v[4] = c.S4;
        v[6] = c.S6;
        v[8] = c.S8;
        v[10] = c.S10;
        EXPECT_NEAR(ComputePropSpacing(v, ribVoidDepth(c.profile), c.a, c.h, c.K), c.spacing, 1e-9 * c.spacing)
            << c.K << " sheet spans, " << c.decides;
    }
}

TEST(PropSpacing, CoreThicknessOfTheSheetAlone)
{
    // The composite section takes 0.83 mm for 0.90; the sheet alone 0.82.
    const std::pair<double, double> cases[] = {{0.70, 0.63}, {0.80, 0.72}, {0.90, 0.82}, {0.85, 0}};
    // The thickness 0.85 is not in the list and gives 0; it is not interpolated between 0.72 and
    // 0.82.
    for (auto [nominal, core] : cases)
        EXPECT_EQ(sheetCoreThickness(nominal), core) << nominal;
    EXPECT_EQ(calculationCoreThickness(0.90, 0), 0.83);
}

// The smallest value is placed first, last, and twice in the middle, so a skipped argument at
// either end or a mishandled tie would show. The cube root of zero is an error here and does not
// return 0.
TEST(PropSpacingHelpers, MinOfSevenAndCubeRoot)
{
    EXPECT_EQ(MinOfSeven(3, 2, 5, 2, 9, 4, 7), 2);
    EXPECT_EQ(MinOfSeven(-1, 2, 5, 2, 9, 4, 7), -1);
    EXPECT_EQ(MinOfSeven(8, 8, 8, 8, 8, 8, 1), 1);
    EXPECT_NEAR(CubeRoot(27), 3, 1e-12);
    EXPECT_THROW(CubeRoot(0), std::exception);
}

}  // namespace

namespace {

// Every input the callers can pass gives finite, positive values.
TEST(SheetProperties, WholeInputDomainIsComputable)
{
    // The loops make 486 combinations from two heights, three thicknesses, three strengths, three
    // rails and nine safety factors.
    for (double height : {45.0, 93.0})
        for (double t : {0.63, 0.72, 0.82})
            for (double fy : {320.0, 350.0, 400.0})
                for (double bs : {10.0, 100.0, 1000.0})
                    for (double gamma : {1.000001, 1.1, 1.55, 1.7, 1.9, 2.1, 3.0, 4.0, 5.0}) {
                        // A new zeroed array for each combination, so a slot the function failed
                        // to write stays 0 and is caught below; values from the previous
                        // combination cannot hide it. The comparison also fails for a NaN.
                        SheetSectionValues v{};
                        ASSERT_NO_THROW(ComputeSheetProperties(v, height, t, fy, bs, gamma))
                            << height << " " << t << " " << fy << " " << bs << " " << gamma;
                        for (int slot = 1; slot <= 12; ++slot)
                            ASSERT_GT(v[slot], 0) << slot;
                    }
}

}  // namespace

// Props that cannot be worked out are never left out silently: the span is one
// that no spacing carries. A nominal thickness outside the list has no core
// thickness, and the sheet's values cannot be computed for it.
TEST(CastingProps, ASheetWithoutValuesLeavesEverySpanUncarried)
{
    DesignInputs in;
    in.spanCount = 2;
    in.nominalSheetThickness = 0.75;
    in.sheetYieldStrength = 350;
    in.propRailWidth = 50;
    in.propSafetyFactor = 1.9;
    in.propDeflectionRatio = 300;
    for (SpanInputs& span : in.spans) {
        span.length = 4000;
        span.slabThickness = 150;
    }
    ASSERT_THROW(CastingSheetValues(0, 0.75, 350, 50, 1.9), plat::RuntimeError);
    const CastingProps props = ComputeCastingProps(in);
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(props.spans[s].kind, SpanProps::Kind::NoSpacing) << s;

    in.nominalSheetThickness = 0.70;
    EXPECT_EQ(ComputeCastingProps(in).spans[0].kind, SpanProps::Kind::Spacing);
}

// The argument is the list position of the profile, not its height: 0 goes with profile 45 and 1
// with profile 93.
TEST(SheetProfile, RibVoidDepthByProfile)
{
    EXPECT_DOUBLE_EQ(calc::ribVoidDepth(0), 18.6);
    EXPECT_DOUBLE_EQ(calc::ribVoidDepth(1), 40.0);
}
