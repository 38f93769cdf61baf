// Worked projects, their values computed from the design formulas apart from
// this program, to 12 digits. Between them they take both sheet profiles (each
// core thickness, the thin-slab factor on both sides of 180 mm, given and
// computed bond lengths), span and support bars, end and inner spans with the
// far support's moment, and fire in every class with and without support bars
// (support moments in fire that count as zero included), so that a change of
// any constant of the calculation in its fourth digit fails here.
#include "Fixtures.h"
#include "ResultLog.h"
#include "calc/DesignCalculation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace calc;
using namespace calctest;

namespace {

// Runs worked projects through DesignCalculation and compares its records with values worked out
// beforehand. projects() holds the inputs as field texts and list positions, fieldsOf() lays them
// over the fixture's workedProject(), and CalculateAllSpans() fills the results, checks and fire
// records, which the test compares span by span, with the support reactions last. The input table
// and the table expected are joined by position alone: the test parameter indexes both, so their
// rows must keep the same order and number.
struct SpanInput {
    const char* length;
    const char* thickness;
    const char* liveLoad;
    const char* longTermShare;
    const char* deflectionLimit;
    // "0" with the name " " stands for a span without span bars, as in the second span of
    // p93FourSpans, whose expected span bar anchorage is 0.0.
    const char* barArea;
    const char* barName;
    // From here on the members have defaults, so a row may stop early. Initialisation goes by
    // position, though: a row that gives a later member must spell out those before it, as the
    // second span of p93TwoSpansGivenBond writes "0", 0 and "" to reach its bond length "1500".
    const char* screed = "0";
    int fireTime = 0;   // list position: 1 to 4 for 30 to 120 min
    const char* fireLoad = "";
    const char* bondLength = "";
};

struct ProjectInput {
    // 0 in the p45 projects, 1 in the p93 ones.
    short profile;
    const char* sheetThickness;
    const char* sheetStrength;
    const char* concrete;
    const char* creep;
    const char* shrinkage;
    const char* barDistance;
    std::vector<SpanInput> spans;
    // One entry for each support between two spans, so one fewer than the spans: p93FourSpans has
    // three, p45OneSpanInFire none.
    std::vector<std::pair<const char*, const char*>> supportBars;   // area, name
};

// In the order of the expected values below.
const std::vector<ProjectInput>& projects()
{
    // Built on the first call and kept, so the reference returned stays valid for the whole run.
    static const std::vector<ProjectInput> all = {
        // p45ThreeSpansInFire
        {0, "0.80", "350", "25", "2.0", "0.5", "10 mm",
         {{"4000", "150", "2.5", "30", " 300", "335", "8c150", "0", 1, "1.0"},
          {"4500", "160", "3.0", "50", " 250", "523", "10c150", "50", 3, "1.5"},
          {"3800", "150", "2.5", "30", " 300", "335", "8c150", "0", 4, "1.0"}},
         {{"523", "10c150"}, {"335", "8c150"}}},
        // p93TwoSpansGivenBond
        {1, "0.70", "350", "30", "2.5", "0.4", "40 mm",
         {{"5000", "170", "2.5", "30", " 300", "287", "8c175", "0", 2, "1.0", "1200"},
          {"5500", "180", "2.5", "30", " 300", "449", "10c175", "0", 0, "", "1500"}},
         {{"646", "12c175"}}},
        // p93FourSpans
        {1, "0.80", "320", "35", "2.0", "0.5", "40 mm",
         {{"6000", "200", "5.0", "50", " 300", "645", "12c175"},
          {"5000", "200", "5.0", "50", " 300", "0", " "},
          {"5000", "200", "5.0", "50", " 300", "287", "8c175", "0", 3, "2.0"},
          {"6000", "200", "5.0", "50", " 300", "645", "12c175"}},
         {{"1149", "16c175"}, {"449", "10c175"}, {"646", "12c175"}}},
        // p45OneSpanInFire
        {0, "0.90", "350", "20", "2.0", "0.5", "40 mm",
         {{"3500", "100", "2.0", "30", " 300", "753", "12c150", "0", 4, "0.5"}},
         {}},
        // p45ThinInnerSpanInFire
        {0, "0.70", "350", "20", "2.0", "0.5", "40 mm",
         {{"3000", "80", "2.5", "30", " 300", "131", "5c150"},
          {"3000", "80", "2.5", "30", " 300", "131", "5c150", "0", 2, "1.0"},
          {"3000", "80", "2.5", "30", " 300", "131", "5c150"}},
         {{"335", "8c150"}, {"1340", "16c150"}}},
    };
    return all;
}

// Starts from workedProject() and overwrites only what a ProjectInput gives. Any other field keeps
// the fixture's value, so a change to workedProject() can move the expected values of these
// projects too.
DesignFields fieldsOf(const ProjectInput& p)
{
    DesignFields f = workedProject();
    // Taken from the number of rows, so that it can't disagree with the spans filled in below.
    // Entries of f.spans past this count keep what workedProject() put there.
    f.spanCount = static_cast<short>(p.spans.size());
    f.general.sheetProfile = p.profile;
    f.general.levypaksuus = p.sheetThickness;
    f.general.teräslaatu = p.sheetStrength;
    f.general.betonilaatu = p.concrete;
    f.general.viruma = p.creep;
    f.general.kutistuma = p.shrinkage;
    f.kenttäsijainti = p.barDistance;
    for (size_t i = 0; i < p.spans.size(); ++i) {
        const SpanInput& in = p.spans[i];
        SpanFields& s = f.spans[i];
        s.jannemitta = in.length;
        s.laatanpaksuus = in.thickness;
        s.hyötykuorma = in.liveLoad;
        s.pitkäaikaisosuus = in.longTermShare;
        s.sallittutaipuma = in.deflectionLimit;
        s.kenttäteräs = in.barArea;
        s.kenttänimi = in.barName;
        s.pintalaatanpaksuus = in.screed;
        s.palonkestoaika = in.fireTime;
        s.palokuorma = in.fireLoad;
        s.LCPM = in.bondLength;
        // True when the text has at least one character. A single span with a given bond length
        // sets muuta for the whole project; with none given, muuta stays as workedProject() left
        // it.
        if (*in.bondLength)
            f.muuta = 1;
    }
    // Support k lies between spans k and k + 1, counted from 0. A project with one span has no
    // entries here and leaves the fixture's supports untouched.
    for (size_t k = 0; k < p.supportBars.size(); ++k) {
        f.supports[k].tukiteräs = p.supportBars[k].first;
        f.supports[k].tukinimi = p.supportBars[k].second;
    }
    return f;
}

// The records of a span after the run; the support values are those of its
// last side, and the fire spans those of the four classes.
struct SpanExpected {
    double sheetArea, momentResistance, bendingStiffness, bendingSpan, deflectionSpan, shearResistance,
        bondLimitedSpan, spanBarAnchorage, supportBarAnchorage, supportOmega, supportMomentResistance;
    // One span length for each condition. In p45OneSpanInFire, which has no support moments, the
    // first, second and fourth repeat bendingSpan, deflectionSpan and bondLimitedSpan. The fifth
    // belongs to fire: without a fire requirement it is the span's own length (5500.0 in
    // p93TwoSpansGivenBond). In an end span it is the continuousFireSpan of the required class,
    // 8790.29619753 for class 1 in p45ThreeSpansInFire; in an inner span it is longer,
    // 7049.38190451 against 5799.20763345 in the middle span there.
    std::array<double, 5> governing;
    // Indexed by class from 0, one less than fireTime. The two arrays agree where no support
    // moment helps: in all classes of p45OneSpanInFire, and from the second class on in the middle
    // span of p45ThinInnerSpanInFire. Rows written {} hold zeros that are not compared.
    std::array<double, 4> fireSpan, continuousFireSpan;   // spans with a fire requirement only
};

struct ProjectExpected {
    const char* name;
    std::vector<SpanExpected> spans;
    // One for each support, the outer ones included, so one more than the spans: p45OneSpanInFire
    // has two equal ones, 9975.0 each.
    std::vector<double> reactions;
};

// Row i belongs to projects()[i]. The number of rows here sets how many tests run, so a project
// added only to projects() would never be tested, and a row added only here would index past the
// end of projects(). Within a row the values follow the member order of SpanExpected, so
// reordering that struct shifts them without a compile error.
const ProjectExpected expected[] = {
    {"p45ThreeSpansInFire",
     {
         {942.4, 52.4011211121, 3116.57542113, 7207.39817569, 5192.07847454, 62642.7024218,
          19425.5135103, 452.87290415, 538.591130188, 0.197320153469, 26.1189813073,
          {8055.60672872, 5709.66969299, 13977.1838648, 21711.6209661, 8790.29619753},
          {7332.67957191, 5792.99064049, 4619.18205569, 3783.65600181},
          {8790.29619753, 7402.45240489, 6384.9905225, 5668.33319076}},
         {942.4, 66.3134193025, 3806.30303074, 7020.35154303, 5349.17593807, 68809.323601,
          18782.5817872, 543.591130188, 457.87290415, 0.12566649472, 18.8791911292,
          {8175.94230195, 6111.81643466, 12418.2414794, 21874.3041617, 7049.38190451},
          {7230.58824632, 5942.10160155, 4951.79820311, 4066.29107728},
          {7957.25409135, 6730.95813766, 5799.20763345, 4980.5895107}},
         {942.4, 52.4011211121, 3116.57542113, 7207.39817569, 5192.07884716, 62642.7024218,
          19425.5135103, 452.87290415, 457.87290415, 0.13533314816, 17.4226875981,
          {7783.46768354, 5537.33851267, 14492.4724976, 20978.146754, 5156.93758962},
          {7332.67957191, 5792.99064049, 4619.18205569, 3783.65600181},
          {8334.11934492, 6922.55598774, 5882.23006989, 5156.93758962}},
     },
     {16140.0, 49002.8929966, 42022.7701192, 15333.0}},
    {"p93TwoSpansGivenBond",
     {
         {1081.8, 49.8422766915, 3562.28246803, 7017.49092606, 5422.27354311, 69121.8033566,
          7954.87441531, 415.919715294, 583.87957294, 0.207924554709, 36.9620631664,
          {8216.13123216, 6226.48406682, 14541.1698925, 9313.62688176, 7836.64867102},
          {7625.88328827, 5944.79044636, 4673.82056902, 3819.80482592},
          {9328.95071693, 7836.64867102, 6758.7346627, 6035.34277183}},
         {1081.8, 66.9357700833, 4269.17087885, 7974.29489126, 5681.36803844, 74681.4201932,
          9682.24284393, 497.399644117, 583.87957294, 0.19492927004, 39.7707588186,
          {9081.88347876, 6356.49978858, 15629.2204414, 11027.0566264, 5500.0},
          {}, {}},
     },
     {20242.5, 58023.7096912, 23157.75}},
    {"p93FourSpans",
     {
         {1236.34285714, 92.0554996684, 6789.63242336, 7573.84381493, 5789.99227749, 93296.99594,
          12922.0397312, 546.993943826, 695.991925101, 0.246059109443, 76.8673619309,
          {9017.34585795, 6756.9338151, 12106.9421036, 15384.8566585, 6000.0},
          {}, {}},
         {1236.34285714, 54.2752372921, 6037.12533301, 5815.57071073, 5567.83022438, 82678.9092592,
          7260.7370847, 0.0, 502.494953188, 0.110248189536, 32.8534553825,
          {8244.93264209, 7818.97425751, 10791.0667256, 10293.7942247, 5000.0},
          {}, {}},
         {1236.34285714, 71.5771061444, 6442.1794061, 6678.49404632, 5689.68356944, 88877.1124617,
          9779.79733205, 417.995962551, 566.993943826, 0.151809929653, 46.028282354,
          {8315.66702874, 6943.74971239, 13335.9366619, 12177.2270302, 7756.4254343},
          {7249.43655843, 5609.26556991, 4378.35925152, 3574.66148604},
          {8836.07967206, 7387.43762196, 6341.98500205, 5662.37963665}},
         {1236.34285714, 92.0554996684, 6789.63242336, 7573.84381493, 5789.99227749, 93296.99594,
          12922.0397312, 546.993943826, 566.993943826, 0.151809929653, 46.028282354,
          {8467.82460744, 6368.99820399, 13080.7477376, 14447.2963383, 6000.0},
          {}, {}},
     },
     {38514.8571429, 92224.5797267, 52753.6818675, 80916.9172152, 38514.8571429}},
    {"p45OneSpanInFire",
     {
         {1086.37777778, 27.3925509731, 509.063041263, 6200.45849726, 3193.75070795, 31432.7800298,
          19295.4053605, 641.991224968, 0.0, 0.0, 0.0,
          {6200.45849726, 3193.75070795, 11029.0456245, 19295.4053605, 5160.69831027},
          {8243.43855029, 7134.62357314, 6132.72479786, 5160.69831027},
          {8243.43855029, 7134.62357314, 6132.72479786, 5160.69831027}},
     },
     {9975.0, 9975.0}},
    {"p45ThinInnerSpanInFire",
     {
         {824.6, 13.7254394299, 316.94005265, 4350.30052886, 2722.57664363, 25574.7714557,
          7201.96596918, 294.163010403, 434.660816645, 0.354978368299, 6.90872983689,
          {4867.04361444, 2996.65962053, 7928.35162726, 8057.43930774, 3000.0},
          {}, {}},
         {824.6, 13.7254394299, 316.94005265, 4350.30052886, 2722.57664363, 25574.7714557,
          7201.96596918, 294.163010403, 809.321633291, 1.04871268219, 13.3270803725,
          {5771.47886069, 3525.37125757, 7991.34573098, 9554.74088993, 4003.39391074},
          {4649.11568086, 3351.97429525, 2238.79157695, 1837.50115688},
          {5266.56105967, 3351.97429525, 2238.79157695, 1837.50115688}},
         {824.6, 13.7254394299, 316.94005265, 4350.30052886, 2722.57664363, 25574.7714557,
          7201.96596918, 294.163010403, 809.321633291, 1.04871268219, 13.3270803725,
          {5302.17279562, 3251.28828067, 7103.85059655, 8777.80001255, 3000.0},
          {}, {}},
     },
     {8703.0, 17569.4597671, 23987.8103027, 8703.0}},
};

// The parameter is a row number, valid for both projects() and expected.
class WorkedProject : public ::testing::TestWithParam<int> {};

// The tolerance is relative, with a small absolute part for expected zeros such as the support
// values of a single span, where the relative part vanishes. For 62642.7024218 it is about
// 0.00006, far wider than the rounding of the twelfth digit and far narrower than a change in the
// fourth.
void expectValue(double actual, double value, const char* what)
{
    EXPECT_NEAR(actual, value, 1e-9 * std::fabs(value) + 1e-9) << what;
}

TEST_P(WorkedProject, RecordsAgreeWithTheFormulas)
{
    const ProjectInput& input = projects()[GetParam()];
    const ProjectExpected& want = expected[GetParam()];
    // A new object for each project, so no records of an earlier run can pass for results of this
    // one.
    DesignCalculation calc;
    // ASSERT rather than EXPECT: after a run that did not complete, the records below would only
    // add misleading failures.
    ASSERT_TRUE(calc.CalculateAllSpans(fieldsOf(input), offsetText).completed());
    for (size_t i = 0; i < want.spans.size(); ++i) {
        // Names the span in each failure message inside this loop, counted from 1 while the
        // records count from 0.
        SCOPED_TRACE("span " + std::to_string(i + 1));
        const SpanExpected& e = want.spans[i];
        expectValue(calc.results.sheetArea[i], e.sheetArea, "sheet area");
        expectValue(calc.results.momentResistance[i], e.momentResistance, "bending resistance");
        expectValue(calc.results.bendingStiffness[i], e.bendingStiffness, "bending stiffness");
        expectValue(calc.checks.bendingSpan[i], e.bendingSpan, "bending span");
        expectValue(calc.checks.deflectionSpan[i], e.deflectionSpan, "deflection span");
        expectValue(calc.results.shearResistance[i], e.shearResistance, "shear resistance");
        expectValue(calc.results.bondLimitedSpan[i], e.bondLimitedSpan, "bond span");
        expectValue(calc.checks.spanBarAnchorage[i], e.spanBarAnchorage, "span bar anchorage");
        expectValue(calc.checks.supportBarAnchorage[i], e.supportBarAnchorage, "support bar anchorage");
        expectValue(calc.checks.supportOmega[i], e.supportOmega, "support omega");
        expectValue(calc.results.supportMomentResistance[i], e.supportMomentResistance, "support resistance");
        // governingIndex takes the condition first and the span second, the reverse of fireIndex
        // below. Both arguments are plain integers, so swapping them would compile.
        for (int c = 0; c < 5; ++c)
            expectValue(calc.results.governingSpans[governingIndex(c, static_cast<int>(i))], e.governing[c],
                        ("governing span " + std::to_string(c)).c_str());
        // The expected fire arrays of such a span are only zeros, so what the run records there is
        // left unchecked.
        if (input.spans[i].fireTime == 0)
            continue;
        // All four classes are compared, not just the one the span requires, so each fire span in
        // the table also tests the constants of the other classes.
        for (int f = 0; f < 4; ++f) {
            const int x = fireIndex(static_cast<int>(i), f);
            expectValue(calc.fire.fireSpan[x], e.fireSpan[f], ("fire span " + std::to_string(f)).c_str());
            expectValue(calc.fire.continuousFireSpan[x], e.continuousFireSpan[f],
                        ("continuous fire span " + std::to_string(f)).c_str());
        }
    }
    // Outside the span loop because there is one more reaction than there are spans.
    for (size_t k = 0; k < want.reactions.size(); ++k)
        expectValue(calc.results.supportReactions[k], want.reactions[k], ("reaction " + std::to_string(k)).c_str());
}

// The name of each row becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Projects, WorkedProject, ::testing::Range(0, static_cast<int>(std::size(expected))),
                         [](const auto& info) { return std::string(expected[info.param].name); });

}  // namespace
