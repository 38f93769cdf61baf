// The props during casting on the chart: no prop while one sheet span
// reaches, one at mid-span while two do, else the least count of equal bays
// within the three-span spacing (never fewer than two), and at most 31 arrows.
#include "calc/PropSpacing.h"
#include "calc/SheetProfile.h"
#include "calc/SheetSection.h"
#include "results/ResultsFixture.h"
#include "results/tulokset.h"

#include <algorithm>
#include <cmath>

using namespace vm;

namespace {

class CastingProps : public ResultsTest {
protected:
    // The admissible spacings of the new project's sheet and propping data
    // for a slab thickness, for one, two and three sheet spans.
    std::array<double, 3> spacings(double slab)
    {
        liittolev& m = main();
        calc::SheetSectionValues values{};
        calc::ComputeSheetProperties(values, 45, calc::sheetCoreThickness(*plat::parseNumber(m.levypaksuus.text())),
                                     *plat::parseNumber(m.teräslaatu.text()), *plat::parseNumber(m.tukileveys.text()),
                                     *plat::parseNumber(m.työtuki.text()));
        std::array<double, 3> a{};
        for (short K = 1; K <= 3; ++K)
            a[K - 1] = calc::ComputePropSpacing(values, program->ribVoidDepth[0],
                                                *plat::parseNumber(m.tukitaipuma.text()), slab, K);
        return a;
    }
    tulokset& props(const std::vector<std::string>& lengths)
    {
        tulokset& r = layOut(lengths);
        // The props need no creep or fire load: any number does for them.
        calc::DesignFields fields = ReadDesignFields(*program);
        fields.general.viruma = fields.general.kutistuma = "1";
        for (calc::SpanFields& span : fields.spans)
            span.palokuorma = "1";
        r.ShowCastingProps(calc::ComputeCastingProps(calc::ConvertDesignInputs(fields)), fields.spanCount);
        return r;
    }
    static std::vector<double> arrows(tulokset& r)
    {
        std::vector<double> centres;
        for (int k = 0; k <= 30; ++k)
            if (r.nuoli(k).visible())
                centres.push_back(r.nuoli(k).left() + 67.5);
        return centres;
    }
    static std::string whole(double mm) { return plat::format(mm, "######"); }
};

TEST_F(CastingProps, TheCountFollowsTheSpacingsOfOneTwoAndThreeSheetSpans)
{
    start();
    const std::array<double, 3> a = spacings(140);
    ASSERT_LT(a[0], 2 * a[1]);

    const double short_ = std::floor(a[0]);
    tulokset& r = props({whole(short_)});
    EXPECT_EQ(r.työtuki(0).caption(), whole(short_));
    EXPECT_TRUE(arrows(r).empty());

    const double two = std::floor(2 * a[1]);
    props({whole(two)});
    EXPECT_EQ(r.työtuki(0).caption(), whole(two / 2));
    EXPECT_EQ(arrows(r), std::vector<double>{4800});

    // L / a3 = 3.6: three props at the quarters; 2.3: two props (L / 3).
    const double l36 = std::round(3.6 * a[2]);
    props({whole(l36)});
    EXPECT_EQ(r.työtuki(0).caption(), whole(l36 / 4));
    EXPECT_EQ(arrows(r), (std::vector<double>{2880, 4800, 6720}));
    const double l23 = std::round(2.3 * a[2]);
    ASSERT_GT(l23, 2 * a[1]);
    props({whole(l23)});
    EXPECT_EQ(r.työtuki(0).caption(), whole(l23 / 3));
    EXPECT_EQ(arrows(r).size(), 2u);
}

TEST_F(CastingProps, ArrowsStopAt31WhileEverySpanGetsItsSpacing)
{
    start();
    main().aukkoja(3).setValue(true);
    spans().laatanpaksuus(0).setText("300");
    const std::array<double, 3> a = spacings(300);
    // Each 15 m span needs at least L / a3 - 1 props.
    ASSERT_GT(4 * (15000 / a[2] - 1), 31);
    tulokset& r = props({"15000", "15000", "15000", "15000"});
    EXPECT_EQ(arrows(r).size(), 31u);
    for (int s = 0; s < 4; ++s)
        EXPECT_FALSE(r.työtuki(s).caption().empty()) << s;
    // The next layout takes them away.
    r.LayoutResultsChart(ReadDesignFields(*program));
    EXPECT_TRUE(arrows(r).empty());
    EXPECT_EQ(r.työtuki(3).caption(), "");
}

}  // namespace

namespace {

// A 10 mm rail with the safety factor 4 leaves the sheet less web crippling
// resistance than the wet concrete needs at any spacing.
class NoPropSpacing : public CastingProps, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(NoPropSpacing, LeavesTheSpanWithoutPropsAndSaysSoAfterTheSummary)
{
    const std::vector<std::string>& lengths = GetParam();
    startWith(lengths);
    main().tukileveys.setText("10");
    main().työtuki.setText("4");
    main().tukitaipuma.setText("300");
    spans().laatanpaksuus(0).setText("200");
    ASSERT_LE(spacings(200)[2], 0);
    expectBox(english(1042));
    for (size_t s = 1; s <= lengths.size(); ++s)
        expectBox(english(1064) + std::to_string(s) + ".");
    calculate();

    const auto& shown = services.messages().shown();
    ASSERT_EQ(shown.size(), 1 + lengths.size());
    for (size_t k = 1; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k].request.title, english(1022));
        EXPECT_EQ(shown[k].request.icon, plat::MsgIcon::Exclamation);
        EXPECT_EQ(shown[k].request.buttons, plat::MsgButtons::Ok);
    }
    tulokset& r = program->resultsWindow.get();
    EXPECT_TRUE(arrows(r).empty());
    for (size_t s = 0; s < lengths.size(); ++s)
        EXPECT_EQ(r.työtuki(s).caption(), "") << s;
    // The slab itself is designed: the report stays at hand.
    EXPECT_TRUE(r.raporttiCmd.enabled());
}

INSTANTIATE_TEST_SUITE_P(Spans, NoPropSpacing,
                         ::testing::Values(std::vector<std::string>{"4000"},
                                           std::vector<std::string>{"4000", "3000"}),
                         spanLengthsName);

// Sheet 0.70 on a 10 mm rail under a 200 mm slab of 4000 mm: near the
// propping safety factor at which no spacing carries the casting, the props
// come out as a spacing that rounds to 0 mm (thousands of props), as a count
// that does not fit, or as no spacing at all. None of them can be drawn, and
// each is said as a span that no spacing carries.
class UndrawableProps : public CastingProps, public ::testing::WithParamInterface<const char*> {};

TEST_P(UndrawableProps, AreSaidAsASpanThatNoSpacingCarries)
{
    startWith({"4000"});
    liittolev& m = main();
    mitoitus& s = spans();
    ASSERT_EQ(m.levypaksuus.text(), "0.70");
    ASSERT_TRUE(plat::user::replaceText(m.lisäteräs, "500"));
    ASSERT_TRUE(plat::user::replaceText(m.betoninvarmuus, "1.5"));
    ASSERT_TRUE(plat::user::replaceText(m.tukileveys, "10"));
    ASSERT_TRUE(plat::user::replaceText(m.työtuki, GetParam()));
    ASSERT_TRUE(plat::user::replaceText(s.laatanpaksuus(0), "200"));
    ASSERT_TRUE(plat::user::replaceText(s.hyötykuorma(0), "0.5"));
    ASSERT_TRUE(plat::user::pick(s.palonkestoaika(0), 0));
    expectBox(english(1042));
    expectBox(english(1064) + "1.");
    calculate();

    tulokset& r = program->resultsWindow.get();
    EXPECT_TRUE(r.visible());
    EXPECT_TRUE(arrows(r).empty());
    EXPECT_EQ(r.työtuki(0).caption(), "");
}

INSTANTIATE_TEST_SUITE_P(PropFactors, UndrawableProps, ::testing::Values("3.47", "3.4705", "3.4706"),
                         [](const auto& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return "factor" + name;
                         });

}  // namespace
