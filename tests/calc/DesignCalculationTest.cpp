/*
 * Runs whole slab designs and compares both the numeric records and the ordered list of display
 * writes with values worked out by hand. DesignRun does the work: its constructor calculates, then
 * flattens the result into log lines and messages that the tests search. Most cases start from the
 * worked project and change only the texts that matter, so the figures of the worked case recur
 * throughout. Texts appear as their offsets in angle brackets, because offsetText stands in for
 * the catalogue. Groups of tests cover supports, fire, anchorage, bond, shear, inputs that stop
 * the run, and records kept between runs.
 */
#include "Fixtures.h"
#include "ResultLog.h"
#include "calc/DesignCalculation.h"
#include "calc/DesignInputs.h"
#include "platform/locale/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace calc;
using namespace calctest;

namespace {

// Owns its calculation and result, so several runs can be compared side by side, and changing the
// fields after construction has no effect on it.
struct DesignRun {
    DesignCalculation calc;
    DesignResult result;
    struct {
        std::vector<std::string> log;
        std::vector<DesignMessage> messages;
    } view;
    bool completed = false;
    explicit DesignRun(const DesignFields& fields)
    {
        result = calc.CalculateAllSpans(fields, offsetText);
        // Completed means that the calculation reached its end, not that the spans are sufficient:
        // the run with two 7000 mm spans completes and still turns the resistances off.
        completed = result.completed();
        view.log = describeResult(result);
        view.messages = messagesOf(result);
    }
    // The messages as "message [prompt] title [title]", in order.
    std::vector<std::string> messageLines() const
    {
        std::vector<std::string> out;
        for (const DesignMessage& m : view.messages)
            out.push_back("message [" + m.prompt + "] title [" + m.title + "]");
        return out;
    }
    // Compares whole lines. A negative check therefore excludes just that exact text, not other
    // writes to the same label.
    bool logged(const std::string& line) const
    {
        return std::find(view.log.begin(), view.log.end(), line) != view.log.end();
    }
    // The logged lines that begin with one of the prefixes, in order.
    std::vector<std::string> lines(std::initializer_list<std::string> prefixes) const
    {
        std::vector<std::string> out;
        for (const auto& line : view.log)
            for (const auto& p : prefixes)
                if (line.rfind(p, 0) == 0) {
                    out.push_back(line);
                    // Leaves the prefix loop, so a line that matches two prefixes is returned
                    // once.
                    break;
                }
        return out;
    }
};

// The worked case: profile 45, 0.90 mm (core 0.83), f_yp 350, C25/1.5, no span
// bars, 150 mm slab, L 4000, live load 2.5 (30 %), no screed, L/300, creep 2.0,
// shrinkage 0.5, bond factor 1.25, bond lengths not given.
TEST(WorkedCase, BendingStiffnessAndDeflection)
{
    // The sheet force is 1086.38 * 350 / 1.1 = 345666 N, and omega is that over 1000 * 130 * 25 /
    // 1.5, or 0.1595. The resistance 40.71 kNm under 8.07 N/mm gives a bending span of sqrt(8 *
    // 40.71e6 / 8.07), about 6352 mm. Deflection allows only 5106 mm and so governs; later tests
    // choose their span lengths around these two limits.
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
    // The depth factor is 1.6 - 0.130 = 1.47 and the reinforcement term 1.2 + 40 * 0.014661 =
    // 1.786, which leads to 58293 N. The shear span follows as 2 * 58293 / 8.07 = 14447 mm.
    DesignRun r(workedProject());
    const auto& c = r.calc;
    EXPECT_NEAR(c.results.shearResistance[0], 58293, 0.5);
    EXPECT_NEAR(c.checks.shearSpan[0], 14447, 0.5);
    EXPECT_NEAR(c.results.bondLimitedSpan[0], 14503, 0.5);
}

}  // namespace

namespace {

// The length goes to every span entry, also to those beyond n; spanCount alone decides how many
// are calculated.
DesignFields spans(int n, const char* length)
{
    DesignFields f = workedProject();
    f.spanCount = static_cast<short>(n);
    for (auto& s : f.spans)
        s.jannemitta = length;
    return f;
}

// Support j lies between spans j and j + 1. Area and name are separate texts and must be kept
// consistent by the caller: 8 mm bars at 150 mm are 50.3 / 0.15 = 335 mm2 per metre.
void supportBars(DesignFields& f, int support, const char* area, const char* name)
{
    f.supports[support].tukiteräs = area;
    f.supports[support].tukinimi = name;
}

// Goes over whole arrays, including the slots of unused spans, and rejects NaN as well as
// infinity. A new record is covered only once it is added to this list.
bool allFinite(const DesignCalculation& c)
{
    auto finite = [](const auto& a) {
        return std::all_of(a.begin(), a.end(), [](double v) { return std::isfinite(v); });
    };
    const auto& r = c.results;
    const auto& s = c.section;
    const auto& k = c.checks;
    const auto& f = c.fire;
    return finite(r.spanLength) && finite(r.sheetArea) && finite(r.momentResistance) &&
           finite(r.supportMomentResistance) && finite(r.bendingStiffness) && finite(r.shearResistance) &&
           finite(r.bondLimitedSpan) && finite(r.supportReactions) && finite(r.admissibleSpans) &&
           finite(r.governingSpans) && finite(s.effectiveDepth) && finite(s.designLoad) &&
           finite(k.spanOmega) && finite(k.bendingSpan) && finite(k.deflectionSpan) && finite(k.shearSpan) &&
           finite(k.supportOmega) && finite(k.continuousBendingSpan) && finite(f.fireSpan) &&
           finite(f.continuousFireSpan) && finite(f.fireSupportMomentSum) && finite(c.firstSideSpans) &&
           finite(k.uncrackedStiffness) && finite(k.crackedStiffness) && finite(k.longTermFactor) &&
           finite(k.relativeStiffness) && finite(s.selfWeight) && finite(k.spanBarAnchorage) &&
           finite(k.supportBarAnchorage) && finite(f.fireDeadLoad) && finite(f.fireTotalLoad);
}

// 1086.38 / 74100 stays below the cap of 0.02 that the shear test further down reaches, so the
// worked shear resistance uses the ratio as it is.
TEST(WorkedCase, ShearRatio)
{
    DesignRun r(workedProject());
    const auto& c = r.calc;
    EXPECT_NEAR((c.results.sheetArea[0]) / (130 * 570), 0.014661, 0.0000005);
}

// Pass 0 holds the simply supported spans and pass 1 the continuous ones. The whole log is
// compared, so an additional, missing or moved write fails here. Only the first reaction carries
// the unit.
TEST(SingleSpan, WritesOfTheRunInOrder)
{
    DesignRun r(workedProject());
    ASSERT_TRUE(r.completed);
    const std::vector<std::string> expected = {
        "span 0 length [4000 mm]",
        "span 0 anchorage hidden",
        "chart 0 pass 0 side 0",
        "support 0 anchorage hidden",
        "chart 0 pass 1 side 0",
        "status 0 blue [<976>]",
        "props",
        "reaction 0 [16.14 kN/m]",
        "reaction 1 [16.14]",
        "report on",
        "resistances on",
    };
    EXPECT_EQ(r.view.log, expected);
    EXPECT_EQ(r.messageLines(), std::vector<std::string>{"message [<1042>] title [<1042>]"});
    const auto& c = r.calc;
    // Without support bars the continuous spans are the simply supported ones;
    // the chart shows the records' values.
    for (int crit = 0; crit < 5; ++crit) {
        // Exact equality is intended: with no support moment, pass 1 must reproduce the numbers of
        // pass 0 and not merely come close.
        EXPECT_EQ(c.results.admissibleSpans[admissibleIndex(1, crit, 0)],
                  c.results.admissibleSpans[admissibleIndex(0, crit, 0)])
            << crit;
        for (int pass = 0; pass <= 1; ++pass)
            EXPECT_EQ(r.result.chartValue(pass, crit, 0), c.results.admissibleSpans[admissibleIndex(pass, crit, 0)])
                << pass << " " << crit;
    }
    // 4000 * 8.07 / 2 = 16140 N, which the log above shows as 16.14 kN/m.
    EXPECT_EQ(c.results.supportReactions[0], 4000 * 8.07 / 2);
    EXPECT_EQ(c.results.supportReactions[1], 4000 * 8.07 / 2);
    // No fire requirement: the fire entries are the span length.
    EXPECT_EQ(c.results.admissibleSpans[admissibleIndex(0, Fire, 0)], 4000);
    EXPECT_EQ(c.results.admissibleSpans[admissibleIndex(1, Fire, 0)], 4000);
    EXPECT_EQ(c.results.spanDesigned[0], 1.0);
}

TEST(RunSummary, SpansThatNoPropSpacingCarriesAreNamedAfterTheSummary)
{
    // A 10 mm rail with the safety factor 4 leaves the sheet less web
    // crippling resistance than the wet concrete needs at any spacing.
    DesignFields f = spans(3, "4000");
    f.general.levypaksuus = "0.70";
    f.general.tukileveys = "10";
    f.general.työtuki = "4";
    for (int s = 0; s < 3; ++s)
        f.spans[s].laatanpaksuus = "200";
    DesignRun r(f);
    ASSERT_TRUE(r.completed);
    // The run still counts as a success: props, report and resistances are written as usual, and
    // the missing prop spacing is told only through the messages.
    EXPECT_EQ(r.lines({"props", "report", "resistances"}),
              (std::vector<std::string>{"props", "report on", "resistances on"}));
    // The summary comes first, then one message per span in rising order, with span numbers
    // counted from 1.
    const std::vector<std::string> expected = {"<1042>", "<1064>1.", "<1064>2.", "<1064>3."};
    std::vector<std::string> prompts;
    for (const DesignMessage& m : r.view.messages)
        prompts.push_back(m.prompt);
    EXPECT_EQ(prompts, expected);
    EXPECT_EQ(r.view.messages.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(r.view.messages.back().title, "<1022>");
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(r.result.summary->props.spans[s].kind, SpanProps::Kind::NoSpacing) << s;
}

TEST(TwoSpans, DuctilityAndRatioMessagesOncePerSupport)
{
    // 16c150 over the support: omega_s 0.41, M'/M 1.41; the bending span 6352.5
    // is below L, so the support reinforcement is needed.
    DesignFields f = spans(2, "7000");
    supportBars(f, 0, "1340", "16c150");
    DesignRun r(f);
    ASSERT_TRUE(r.completed);
    const auto& c = r.calc;
    // 0.4116 is shown as 0.41 against the limit 0.35. That excess brings the ductility message,
    // while the moment ratio 1.41 brings the second one.
    EXPECT_NEAR(c.checks.supportOmega[0], 0.4116, 0.00005);
    ASSERT_EQ(r.view.messages.size(), 2u);
    EXPECT_EQ(r.view.messages[0].prompt, "<1039> 1<1040>");
    EXPECT_EQ(r.view.messages[0].title, "<1041>");
    EXPECT_EQ(r.view.messages[1].prompt, "<1061> 1.");
    EXPECT_EQ(r.view.messages[1].title, "");
    EXPECT_TRUE(c.flags.supportRatioExceeded);

    // The red label is written once, before its message; span 1 leaves it alone.
    const std::vector<std::string> expected = {
        "omega 0 [0.41>0.35]",
        "omega 0 red",
        "omega 0 shown",
        // The deflection decides against the spans: the run failed, the omegas are hidden.
        "omega 0 hidden",
        "omega 1 hidden",
        "omega 2 hidden",
    };
    EXPECT_EQ(r.lines({"omega"}), expected);
    EXPECT_EQ(r.messageLines(), (std::vector<std::string>{"message [<1039> 1<1040>] title [<1041>]",
                                                          "message [<1061> 1.] title []"}));
    // A run whose spans fail gives no props, even though it completed.
    EXPECT_FALSE(r.logged("props"));
    EXPECT_TRUE(r.logged("resistances off"));
}

TEST(TwoSpans, SupportReactionsWithTheHoggingMoment)
{
    DesignFields f = spans(2, "4000");
    supportBars(f, 0, "335", "8c150");
    DesignRun r(f);
    ASSERT_TRUE(r.completed);
    const auto& c = r.calc;
    EXPECT_NEAR(c.results.supportMomentResistance[0], 17.42, 0.005);
    EXPECT_NEAR(c.checks.supportOmega[0], 0.1353, 0.00005);
    // The hogging moment moves load to the middle support: dV = 1000 * 17.42 / 4 = 4355 N, where
    // the 1000 turns kN into N. The middle reaction is 2 * (16140 + 4355) = 40990 N, logged as
    // 40.99. The end reactions are expected without a reduction.
    const double V = 4000 * 8.07 / 2;
    const double dV = 1000 * c.results.supportMomentResistance[0] / 4;
    EXPECT_DOUBLE_EQ(c.results.supportReactions[0], V);
    EXPECT_DOUBLE_EQ(c.results.supportReactions[1], 2 * (V + dV));
    EXPECT_DOUBLE_EQ(c.results.supportReactions[2], V);
    const std::vector<std::string> reactions = {"reaction 0 [16.14 kN/m]", "reaction 1 [40.99]",
                                                "reaction 2 [16.14]"};
    EXPECT_EQ(r.lines({"reaction"}), reactions);
    // The simply supported bending span reaches L: no omega is written.
    EXPECT_TRUE(r.lines({"omega"}).empty());
    // The support bar anchorage: base length plus the mean slab thickness less 20.
    EXPECT_TRUE(r.logged("support 0 anchorage [ " +
                         plat::format(plat::intFloor(c.checks.supportBarAnchorage[0]), "######") + "]"));
    // The base length is 322.9 mm, so the anchorage is 322.9 + 130 = 452.9 mm. The log shows it
    // rounded down, as 452.
    EXPECT_NEAR(c.checks.supportBarAnchorage[0] - 130, 8 * 434.7826 * 1.5 / (4 * 2.25 * 0.21 * std::pow(25, 2.0 / 3.0)),
                0.05);
    // An end span with r = M'/M: the end shear factor 1 - 0.2 r.
    EXPECT_NEAR(c.checks.endShearFactor[0], 1 - 0.2 * c.checks.supportMomentRatio[0], 1e-15);
}

TEST(TwoSpans, ADesignedSlabWithTheRatioWarningShowsNoReactions)
{
    // 16c150 over the support of two short spans: M'/M above 1, every span designed.
    DesignFields f = spans(2, "3000");
    supportBars(f, 0, "1340", "16c150");
    DesignRun r(f);
    ASSERT_TRUE(r.completed);
    ASSERT_TRUE(r.calc.flags.supportRatioExceeded);
    // The reaction prefix is asked for although no such line is expected, so a reaction written
    // between props and report would fail the comparison. The ductility message is absent because
    // 3000 mm lies within the simply supported bending span.
    const std::vector<std::string> expected = {"props", "report on", "resistances on"};
    EXPECT_EQ(r.lines({"props", "reaction", "report", "resistances"}), expected);
    EXPECT_EQ(r.messageLines(), (std::vector<std::string>{"message [<1061> 1.] title []",
                                                          "message [<1042>] title [<1042>]"}));
}

TEST(TwoSpans, OmegaWithinTheLimitIsDarkGreenWithoutMessage)
{
    // 6500 mm lies just above the simply supported bending span of 6352.5 mm, so the support bars
    // are needed and omega is written. Its value 0.1353 appears as 0.14, below the limit 0.35.
    DesignFields f = spans(2, "6500");
    supportBars(f, 0, "335", "8c150");
    DesignRun r(f);
    EXPECT_TRUE(r.view.messages.empty());
    EXPECT_TRUE(r.logged("omega 0 [0.14]"));
    EXPECT_TRUE(r.logged("omega 0 darkgreen"));
}

TEST(ThreeSpans, FarSupportMomentOfTheInnerSpan)
{
    DesignFields f = spans(3, "4000");
    supportBars(f, 0, "335", "8c150");
    supportBars(f, 1, "335", "8c150");
    DesignRun r(f);
    ASSERT_TRUE(r.completed);
    auto& c = r.calc;
    // Receives the four output arguments of the calls below; only the returned moment is checked.
    double m[4];
    // Support 1 for span 1 with 0.49 of the strip compressed and the factor 0.5.
    EXPECT_NEAR(c.ComputeInnerSupportMoment(1, 0, 0, 25, 1.5, 0.49, m[0], m[1], m[2], m[3]), 17.64, 0.005);
    // End spans have no second inner support, so spans 0 and 2 give zero, as does the other side
    // of span 1.
    EXPECT_EQ(c.ComputeInnerSupportMoment(0, 0, 0, 25, 1.5, 0.49, m[0], m[1], m[2], m[3]), 0);
    EXPECT_EQ(c.ComputeInnerSupportMoment(2, 0, 0, 25, 1.5, 0.49, m[0], m[1], m[2], m[3]), 0);
    EXPECT_EQ(c.ComputeInnerSupportMoment(1, 1, 0, 25, 1.5, 0.49, m[0], m[1], m[2], m[3]), 0);
    // The moment at the far support, 17.64, and the one at the near support, 17.42, add up to
    // 35.06 kNm.
    EXPECT_NEAR(c.checks.supportMomentSum[1], 17.64 + 17.42, 0.01);
    // Equal moments at both ends of the inner span: no change of its shear span.
    EXPECT_EQ(c.checks.innerShearFactor[1], 1);

    // The inner span is charted on both sides of both passes.
    EXPECT_EQ(r.lines({"chart 1"}), (std::vector<std::string>{"chart 1 pass 0 side 0", "chart 1 pass 0 side 1",
                                                "chart 1 pass 1 side 0", "chart 1 pass 1 side 1"}));
    // The right side adds its extra span to the governing span of the left side.
    const double adm0 = c.results.admissibleSpans[admissibleIndex(0, Bending, 1)];
    const double left = c.firstSideSpans[admissibleIndex(1, Bending, 1)];
    const double right = c.results.admissibleSpans[admissibleIndex(1, Bending, 1)];
    EXPECT_DOUBLE_EQ(c.results.governingSpans[governingIndex(Bending, 1)], left + right - adm0);
}

TEST(Fire, SimplySupportedAndContinuousFireSpans)
{
    DesignFields f = spans(2, "4000");
    f.kenttäsijainti = "10 mm";
    for (auto& s : f.spans) {
        // List entry 1 becomes fire class 0, so the class is one less than the entry. The fire
        // arrays are indexed by span and class.
        s.palonkestoaika = 1;   // 30 min
        s.palokuorma = "1.0";
    }
    supportBars(f, 0, "335", "8c150");
    DesignRun r(f);
    ASSERT_TRUE(r.completed);
    const auto& c = r.calc;
    EXPECT_EQ(c.section.fireClass[0], 0);
    // With a fire requirement the span bars sit 40 mm from the bottom.
    EXPECT_EQ(c.section.spanBarDepth[0], 110);
    EXPECT_NEAR(c.fire.fireSpan[fireIndex(0, 0)], 5060.3, 0.5);
    // The admissible entries take the fire span of the required class, here 5060 mm, instead of
    // the span length that stands there without a fire requirement.
    EXPECT_EQ(c.results.admissibleSpans[admissibleIndex(0, Fire, 0)], c.fire.fireSpan[fireIndex(0, 0)]);
    EXPECT_EQ(c.results.admissibleSpans[admissibleIndex(1, Fire, 0)], c.fire.continuousFireSpan[fireIndex(0, 0)]);
    EXPECT_GT(c.fire.continuousFireSpan[fireIndex(0, 0)], c.fire.fireSpan[fireIndex(0, 0)]);
    // At 90 and 120 min the sheet counts for nothing: without span bars no fire span.
    for (int fc : {2, 3}) {
        EXPECT_EQ(c.fire.fireEffectiveDepth[fireIndex(0, fc)], 0);
        EXPECT_EQ(c.fire.fireSpan[fireIndex(0, fc)], 0);
        EXPECT_EQ(c.fire.continuousFireSpan[fireIndex(0, fc)], 0);
    }
}

TEST(SpanBars, AnchorageAndDiameterFromTheBarName)
{
    DesignFields f = workedProject();
    f.spans[0].kenttäteräs = "523";
    f.spans[0].kenttänimi = "10c150";
    DesignRun r(f);
    const auto& c = r.calc;
    EXPECT_EQ(c.section.spanBarDiameter[0], 10);
    // The base length is 403.6 mm. The factor 3.142 * 2.25 / 7.0695 is exactly 1 for this area and
    // spacing, so the anchorage is 403.6 + 130 = 533.6 mm, logged as 533.
    const double base = 10 * 434.7826087 * 1.5 / (4 * 2.25 * 0.21 * std::pow(25, 2.0 / 3.0));
    EXPECT_NEAR(c.checks.spanBarAnchorage[0], base * 3.142 * 2.25 / 7.0695 + 130, 1e-6);
    EXPECT_TRUE(
        r.logged("span 0 anchorage [ " + plat::format(plat::intFloor(c.checks.spanBarAnchorage[0]), "######") + "]"));

    // The second argument is the mark between diameter and spacing. If it is missing, or stands
    // later than the third character, the diameter is 0, so diameters of at most two digits can be
    // read.
    EXPECT_EQ(barDiameter("10k150", "k"), 10);
    EXPECT_EQ(barDiameter("10k150", "c"), 0);
    EXPECT_EQ(barDiameter("8c150", "c"), 8);
    EXPECT_EQ(barDiameter("150c8", "c"), 0);   // not within the first three characters
    EXPECT_EQ(barDiameter(" ", "c"), 0);
}

TEST(CannotCalculate, StopsAtOnceWithOneMessageAndNoNaN)
{
    // A 20 mm slab on profile 45 leaves no concrete depth in span 2.
    DesignFields f = spans(3, "4000");
    // On this profile the equivalent thickness is the slab less 20 mm (150 gives 130), so a 20 mm
    // slab leaves zero.
    f.spans[1].laatanpaksuus = "20";
    DesignRun r(f);
    EXPECT_FALSE(r.completed);
    // Asserted, not merely expected, because the next lines index the first message.
    ASSERT_EQ(r.view.messages.size(), 1u);
    EXPECT_EQ(r.view.messages[0].prompt, "<1063>2.");
    EXPECT_EQ(r.view.messages[0].title, "<1022>");
    EXPECT_EQ(r.view.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(r.messageLines().back(), "message [<1063>2.] title [<1022>]");
    EXPECT_TRUE(r.result.messages.back().stopsRun);
    // The run stops before the status of the span is written.
    EXPECT_FALSE(r.logged("status 1 red [<977>]"));
    EXPECT_TRUE(allFinite(r.calc));
}

TEST(CannotCalculate, ZeroLoadsGiveNoNaN)
{
    DesignFields f = workedProject();
    // With both load factors at zero the design load vanishes, and the spans, which come from
    // dividing by it, would be infinite. The run must stop before such a value reaches a record.
    f.general.omapainovarmuus = "0";
    f.general.hyötyvarmuus = "0";
    DesignRun r(f);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.view.messages.size(), 1u);
    EXPECT_TRUE(allFinite(r.calc));
}

TEST(Conversion, CommaLocaleAndProfile93)
{
    const plat::LocaleInfo saved = plat::currentLocale();
    plat::setCurrentLocale(plat::commaLocale());
    DesignFields f = workedProject();
    f.general.sheetProfile = 1;
    f.general.levypaksuus = "0,70";
    f.spans[0].laatanpaksuus = " 170";
    f.spans[0].hyötykuorma = "2,50";
    f.general.viruma = "2,0";
    f.general.kutistuma = "0,5";
    // The safety factors of the worked project are written with a point and must be turned into
    // the comma form before the run reads them.
    for (auto* t : {&f.general.lisäteräsvarmuus, &f.general.betoninvarmuus, &f.general.työtuki,
                    &f.general.omapainovarmuus, &f.general.hyötyvarmuus, &f.general.palovarmuus,
                    &f.general.Tartuntavarmuus})
        std::replace(t->begin(), t->end(), '.', ',');
    DesignRun r(f);
    // Restored ahead of the assertion, which leaves the test at once when it fails and would
    // otherwise carry the comma locale into later tests.
    plat::setCurrentLocale(saved);
    ASSERT_TRUE(r.completed);
    const auto& c = r.calc;
    // The core is the nominal thickness less 0.07 mm: 0.70 gives 0.63, as 0.90 gives 0.83 in the
    // worked case.
    EXPECT_EQ(c.coreThickness, 0.63);
    EXPECT_NEAR(c.results.sheetArea[0], 1081.8, 1e-9);
    // This profile takes 40 mm off the slab, 170 - 40 = 130, the same depth as in the worked case.
    // The reduced sheet force then gives an omega of about 0.138.
    EXPECT_EQ(c.section.equivalentThickness[0], 130);
    // Below 180 mm only 0.87 of the sheet force enters omega.
    EXPECT_NEAR(c.checks.sheetOmega[0], 0.87 * 1081.8 * 350 / 1.1 / (1000 * 130 * 25 / 1.5), 1e-12);
    EXPECT_NEAR(c.section.effectiveDepth[0], 130, 1e-9);
}

}  // namespace

namespace {

// One row is a two-span run with its own live loads and bond lengths, and the single message it
// should end with.
struct SummaryCase {
    const char* name;
    const char* length;
    const char* liveLoad1;
    const char* liveLoad2;
    const char* bondFactor;
    const char* bondLength1;   // nullptr: bond lengths not given
    const char* bondLength2;
    int prompt;   // 0: no message
    int title;
};

class RunSummary : public ::testing::TestWithParam<SummaryCase> {};

// Heavy live loads make shear (and, with a high bond factor, bond) decide.
TEST_P(RunSummary, SaysWhichCriterionDecidesAFailure)
{
    const SummaryCase& c = GetParam();
    DesignFields f = spans(2, c.length);
    f.spans[0].hyötykuorma = c.liveLoad1;
    f.spans[1].hyötykuorma = c.liveLoad2;
    f.general.Tartuntavarmuus = c.bondFactor;
    // The bond lengths take part only when muuta is set, so the flag and both texts are set
    // together.
    if (c.bondLength1) {
        f.muuta = 1;
        f.spans[0].LCPM = c.bondLength1;
        f.spans[1].LCPM = c.bondLength2;
    }
    DesignRun r(f);
    ASSERT_TRUE(r.completed);
    // spanDesigned holds numbers, 1 for a designed span, so the sum is 2 when both pass. In the
    // failing rows neither span may pass.
    EXPECT_EQ(r.calc.results.spanDesigned[0] + r.calc.results.spanDesigned[1], c.prompt == 1042 ? 2 : 0);
    std::vector<std::string> expected;
    if (c.prompt)
        expected.push_back("message [" + offsetText(c.prompt) + "] title [" + offsetText(c.title) + "]");
    EXPECT_EQ(r.messageLines(), expected);
    EXPECT_TRUE(r.logged(c.prompt == 1042 ? "resistances on" : "resistances off"));
    // The omegas are hidden exactly when the design fails.
    EXPECT_EQ(r.logged("omega 0 hidden"), c.prompt != 1042);
}

// At 4000 mm shear decides once the design load exceeds 2 * 58293 / 4000 = 29.1 N/mm, which a live
// load of 50 brings about. The length 5500 lies between the deflection span 5106 and the bending
// span 6352, so deflection alone fails there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RunSummary,
    ::testing::Values(SummaryCase{"allDesigned", "4000", "2.50", "2.50", "1.25", nullptr, nullptr, 1042, 1042},
                      SummaryCase{"shear", "4000", "50", "50", "1.25", nullptr, nullptr, 1044, 1045},
                      SummaryCase{"bond", "4000", "50", "50", "3", nullptr, nullptr, 1046, 1047},
                      // A long bond length lets shear decide span 1, a short one bond span 2.
                      SummaryCase{"shearAndBond", "4000", "50", "50", "1.25", "5000", "200", 1048, 1049},
                      // Deflection decides: no message.
                      SummaryCase{"deflection", "5500", "2.50", "2.50", "1.25", nullptr, nullptr, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bond, GivenBondLengthsGiveASquareRootLaw)
{
    DesignFields f = workedProject();
    f.muuta = 1;
    f.spans[0].LCPM = "400";
    DesignRun r1(f);
    f.spans[0].LCPM = "1600";
    DesignRun r4(f);
    // Four times the bond length gives twice the span: sqrt(1600 / 400) = 2.
    EXPECT_NEAR(r4.calc.results.bondLimitedSpan[0], 2 * r1.calc.results.bondLimitedSpan[0], 1e-9);
    // Without bond lengths the span length does not enter.
    DesignFields g = workedProject();
    DesignRun a(g);
    // Only the length differs between the two runs, 4000 against 9000, and the bond span must be
    // identical to the last bit.
    g.spans[0].jannemitta = "9000";
    DesignRun b(g);
    EXPECT_EQ(a.calc.results.bondLimitedSpan[0], b.calc.results.bondLimitedSpan[0]);
    // Without span bars the sheet carries the whole moment.
    EXPECT_EQ(a.calc.checks.sheetMomentShare[0], 1);
}

TEST(Shear, ReinforcementRatioIsCappedAt002)
{
    // 12c150 bars in a 100 mm slab: (753 + 1086.38) / (d 0.57 b) is above 0.02.
    DesignFields f = workedProject();
    f.spans[0].laatanpaksuus = "100";
    f.spans[0].kenttäteräs = "753";
    f.spans[0].kenttänimi = "12c150";
    DesignRun capped(f);
    const auto& c = capped.calc;
    const double d = c.section.effectiveDepth[0];
    // Makes sure that the cap applies at all; below it the formula with 0.02 would not describe
    // this case.
    ASSERT_GT((753 + c.results.sheetArea[0]) / (d * 570), 0.02);
    // The equivalent thickness is 100 - 20 = 80, so k = 1.52, and the capped ratio makes the
    // bracket 1.2 + 0.8 = 2.0. The strength exponent is 0.667 here, not the 2 / 3 of the anchorage
    // formula; the difference is far larger than the tolerance.
    const double k = 1.6 - 80.0 / 1000;
    EXPECT_NEAR(c.results.shearResistance[0],
                0.21 * std::pow(25, 0.667) * d * (0.25 * k * (1.2 + 40 * 0.02) * 570) / 1.5, 1e-6);
}

}  // namespace

namespace {

TEST(CannotCalculate, AnOverflowingThicknessGivesNoInfinity)
{
    DesignFields f = spans(2, "4000");
    // 1e200 still fits a double, but its square does not. The conversion therefore succeeds, and
    // the run has to notice the overflow in span 2 before an infinity is stored.
    f.spans[1].laatanpaksuus = "1" + std::string(200, '0');
    DesignRun r(f);
    EXPECT_FALSE(r.completed);
    ASSERT_EQ(r.view.messages.size(), 1u);
    EXPECT_EQ(r.view.messages[0].prompt, "<1063>2.");
    EXPECT_TRUE(allFinite(r.calc));
}

}  // namespace

namespace {

TEST(CannotCalculate, AListTextThatIsNoNumberStopsBeforeAnySpan)
{
    DesignFields f = workedProject();
    f.general.betonilaatu = "";
    DesignRun r(f);
    EXPECT_FALSE(r.completed);
    // Nothing at all is written to the display. The message still names span 1, although no span
    // has been started.
    EXPECT_TRUE(r.view.log.empty());
    EXPECT_EQ(r.messageLines(), std::vector<std::string>{"message [<1063>1.] title [<1022>]"});
}

}  // namespace

namespace {

TEST(Records, SupportResistanceOfTheLastSideAndSlotsOfAnEarlierLongerRun)
{
    // One object is used for both runs, because the second half of the test is about what the
    // first run leaves behind.
    DesignCalculation calc;
    DesignFields four = spans(4, "4000");
    for (int k = 0; k < 3; ++k)
        supportBars(four, k, "335", "8c150");
    // The middle support gets stronger bars than its neighbours, so the comparisons below can tell
    // which support each slot was last written for.
    supportBars(four, 1, "523", "10c150");
    four.spans[3].jannemitta = "4500";
    ASSERT_TRUE(calc.CalculateAllSpans(four, offsetText).completed());
    // A reference, so after the second run it shows the updated records.
    const auto& r = calc.results;
    // Span 1 ends on its right support (1), span 2 on its right support (2),
    // the last span on its left support (2): same bars, same section.
    EXPECT_GT(r.supportMomentResistance[1], r.supportMomentResistance[0]);
    EXPECT_EQ(r.supportMomentResistance[2], r.supportMomentResistance[0]);
    EXPECT_EQ(r.supportMomentResistance[3], r.supportMomentResistance[2]);

    DesignFields two = spans(2, "5000");
    ASSERT_TRUE(calc.CalculateAllSpans(two, offsetText).completed());
    EXPECT_EQ(r.spanLength[0], 5000);
    EXPECT_EQ(r.spanLength[1], 5000);
    // The two-span run writes slots 0 and 1 only. Slots 2 and 3 keep 4000 and 4500 from the
    // four-span run, so a reader of the records must go by the span count of the latest run.
    EXPECT_EQ(r.spanLength[2], 4000);
    EXPECT_EQ(r.spanLength[3], 4500);
    EXPECT_EQ(r.spanLength[4], 0);   // never written
}

}  // namespace
