#include "Fixtures.h"
#include "RecordingView.h"
#include "calc/DesignCalculation.h"
#include "calc/DesignInputs.h"
#include "platform/locale/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace calc;
using namespace calctest;

namespace {

struct DesignRun {
    DesignCalculation calc;
    RecordingView view;
    bool completed = false;
    explicit DesignRun(const DesignFields& fields) { completed = calc.CalculateAllSpans(fields, view, offsetText); }
    bool logged(const std::string& line) const
    {
        return std::find(view.log.begin(), view.log.end(), line) != view.log.end();
    }
};

// The worked case: profile 45, 0.90 mm (core 0.83), f_yp 350, C25/1.5, no span
// bars, 150 mm slab, L 4000, live load 2.5 (30 %), no screed, L/300, creep 2.0,
// shrinkage 0.5, bond factor 1.25, bond lengths not given.
TEST(WorkedCase, BendingStiffnessAndDeflection)
{
    DesignRun r(workedProject());
    ASSERT_TRUE(r.completed);
    const auto& c = r.calc;
    EXPECT_NEAR(c.results.sheetArea[0], 1086.38, 0.005);
    EXPECT_NEAR(c.section.equivalentThickness[0], 130, 1e-12);
    EXPECT_NEAR(c.section.effectiveDepth[0], 130, 1e-9);
    EXPECT_NEAR(c.section.designLoad[0], 8.07, 1e-12);
    EXPECT_NEAR(c.checks.spanOmega[0], 0.15954, 0.000005);
    EXPECT_NEAR(c.checks.relativeMoment[0], 0.14452, 0.000005);
    EXPECT_NEAR(c.results.momentResistance[0], 40.71, 0.005);
    EXPECT_NEAR(c.checks.longTermFactor[0], 1.6397, 0.00005);
    EXPECT_NEAR(c.results.bendingStiffness[0], 2964.7, 0.05);
    EXPECT_NEAR(c.checks.bendingSpan[0], 6352.5, 0.05);
    EXPECT_NEAR(c.checks.deflectionSpan[0], 5106.3, 0.05);
}

TEST(WorkedCase, ShearAndBond)
{
    DesignRun r(workedProject());
    const auto& c = r.calc;
    EXPECT_NEAR(c.results.shearResistance[0], 58293, 0.5);
    EXPECT_NEAR(c.checks.shearSpan[0], 14447, 0.5);
    EXPECT_NEAR(c.results.bondLimitedSpan[0], 14503, 0.5);
}

}  // namespace
