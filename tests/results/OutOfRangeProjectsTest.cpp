// Projects that pass the field checks but lie where a design formula gives no
// meaningful number. Each is driven from the windows: the fields are filled,
// F7 pressed, and the message boxes, the focus and the results window's
// captions compared.
#include "results/ResultsFixture.h"
#include "results/tulokset.h"

#include <functional>

using namespace vm;

namespace {

// A caption of the results window, named by its control and index.
struct Caption {
    const char* control;   // "tukivoima", "Label2" (value of blue bar 5s + r) or "stPnl"
    int index;
    const char* text;
};

struct Box {
    int prompt;
    const char* suffix;    // joined to the prompt: the span number of 1063
    int title;             // 0: none of its own, the program's name
};

using Focus = plat::Control& (*)(liittolev&, mitoitus&);

struct OutOfRangeCase {
    const char* name;
    bool profile93;
    std::vector<std::string> lengths;
    std::function<void(liittolev&, mitoitus&)> set;
    std::vector<Box> boxes;                 // in the order the run shows them
    Focus focus;                            // nullptr: no check stopped the run
    bool resultsShown;
    std::vector<Caption> captions;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* out) { *out << c.name; }

std::string captionOf(tulokset& r, const Caption& c)
{
    const std::string control = c.control;
    if (control == "tukivoima")
        return r.tukivoima(c.index).caption();
    if (control == "Label2")
        return r.Label2(c.index).caption();
    if (control == "stPnl")
        return r.stPnl(c.index).caption();
    ADD_FAILURE() << "no caption " << control;
    return {};
}

const Box allSpansOk{1042, "", 1042};
const Box span1CannotBeCalculated{1063, "1.", 1022};

void typedSlab(mitoitus& s, const char* thickness) { s.laatanpaksuus(0).setText(thickness); }

// γ_c 1.5, f_sk 500, sheet 0.70 mm.
void milderMaterials(liittolev& m)
{
    m.betoninvarmuus.setText("1.5");
    m.lisäteräs.setText("500");
    m.levypaksuus.setListIndex(0);
}

// Slab 70 mm, bars 12c150 at 10 mm, γ_s 3, γ_c 1, fire load 1.00 at the given time
// (list position): the 30 min class has ω past 1/0.59, the 120 min class does not.
void thinSlabInFire(liittolev& m, mitoitus& s, int fireTime)
{
    typedSlab(s, "70");
    s.kenttäsijainti.setListIndex(0);
    s.kenttänimi(0).setListIndex(5);
    m.lisäteräsvarmuus.setText("3");
    m.betoninvarmuus.setText("1");
    s.palonkestoaika(0).setListIndex(fireTime);
    s.palokuorma(0).setText("1.00");
}

plat::Control& firstThickness(liittolev&, mitoitus& s) { return s.laatanpaksuus(0); }

const OutOfRangeCase cases[] = {
    // Support bars 16c150 over a 100 mm slab: ω_s past 1/0.59. The bars add
    // nothing; the inner reaction is that of two simply supported spans.
    {"hoggingBelowZeroProfile45", false, {"1500", "1500"},
     [](liittolev&, mitoitus& s) {
         s.laatanpaksuus(0).setListIndex(0);
         s.tukinimi(0).setListIndex(7);
     },
     {allSpansOk}, nullptr, true,
     {{"tukivoima", 0, "3.71 kN/m"}, {"tukivoima", 1, "7.43"}, {"tukivoima", 2, "3.71"},
      {"Label2", 2, " 7229"}, {"Label2", 7, " 7229"}, {"stPnl", 0, "Ready"}}},
    {"hoggingBelowZeroProfile93", true, {"1500", "1500"},
     [](liittolev&, mitoitus& s) {
         s.laatanpaksuus(0).setListIndex(0);
         s.tukinimi(0).setListIndex(7);   // 20c175
     },
     {allSpansOk}, nullptr, true,
     {{"tukivoima", 0, "4.25 kN/m"}, {"tukivoima", 1, "8.50"}, {"tukivoima", 2, "4.25"}}},

    {"slabOnItsSheetProfile93", true, {"3000"},
     [](liittolev& m, mitoitus& s) {
         milderMaterials(m);
         typedSlab(s, "80");
     },
     {{1066, "", 1022}}, firstThickness, false, {}},
    {"slabAtTheSheetHeightProfile45", false, {"3000"}, [](liittolev&, mitoitus& s) { typedSlab(s, "45"); },
     {{1066, "", 1022}}, firstThickness, false, {}},
    // The thickness of span 2 is checked before its live load.
    {"slabOnItsSheetInItsPlaceInTheOrder", false, {"3000", "3000"},
     [](liittolev&, mitoitus& s) {
         s.samatChk(mitoitus::ThicknessRow).setValue(0);
         s.laatanpaksuus(1).setText("30");
         s.samatChk(mitoitus::LiveLoadRow).setValue(0);
         s.hyötykuorma(1).setText("x");
     },
     {{1066, "", 1022}}, [](liittolev&, mitoitus& s) -> plat::Control& { return s.laatanpaksuus(1); }, false, {}},
    // 46 mm passes the check; its section then lies past the top of ω (1 − 0.59 ω).
    {"slabJustAboveTheSheet", false, {"3000"}, [](liittolev&, mitoitus& s) { typedSlab(s, "46"); },
     {span1CannotBeCalculated}, nullptr, false, {}},

    {"fireClassOtherThanTheSpansStopsNothing", false, {"3000"},
     [](liittolev& m, mitoitus& s) { thinSlabInFire(m, s, 4); }, {allSpansOk}, nullptr, true,
     {{"Label2", 4, " 4277"}, {"stPnl", 0, "Ready"}}},
    {"theSpansOwnFireClassStopsTheRun", false, {"3000"},
     [](liittolev& m, mitoitus& s) { thinSlabInFire(m, s, 1); }, {span1CannotBeCalculated}, nullptr, false, {}},

    // Given creep 0.1 and shrinkage 2 with bars 12c150: ω 1.47, the cracked
    // stiffness and the deflection span below zero.
    {"stiffnessBelowZero", false, {"3000"},
     [](liittolev& m, mitoitus& s) {
         m.maaritaviruma.setValue(1);
         m.viruma.setText("0.1");
         m.kutistuma.setText("2");
         m.lisäteräs.setText("500");
         s.laatanpaksuus(0).setListIndex(0);
         s.kenttänimi(0).setListIndex(5);
     },
     {span1CannotBeCalculated}, nullptr, false, {}},
    // The same section with computed creep: every value above zero, but ω past
    // the top of ω (1 − 0.59 ω).
    {"overReinforcedSpan", false, {"3000"},
     [](liittolev& m, mitoitus& s) {
         m.lisäteräs.setText("500");
         s.laatanpaksuus(0).setListIndex(0);
         s.kenttänimi(0).setListIndex(5);
     },
     {span1CannotBeCalculated}, nullptr, false, {}},
    {"shearResistanceBelowZero", false, {"3000"},
     [](liittolev& m, mitoitus& s) {
         milderMaterials(m);
         typedSlab(s, "2000");
     },
     {span1CannotBeCalculated}, nullptr, false, {}},
    // The run stops at the span that cannot be calculated, after the boxes of
    // the spans before it: span 1's ratio warning (support bars 12c175), then
    // span 2 with bars 16c175 past the top of ω (1 − 0.59 ω).
    {"secondSpanCannotBeCalculated", true, {"1500", "1500"},
     [](liittolev&, mitoitus& s) {
         s.laatanpaksuus(0).setListIndex(0);
         s.tukinimi(0).setListIndex(5);
         s.kenttänimi(1).setListIndex(5);
     },
     {{1061, " 1.", 0}, {1063, "2.", 1022}}, nullptr, false, {}},

    {"creepOfAVeryThickSlab", false, {"3000"}, [](liittolev&, mitoitus& s) { typedSlab(s, "3000"); },
     {{1067, "", 1022}}, [](liittolev& m, mitoitus&) -> plat::Control& { return m.maaritaviruma; }, false, {}},
};

class OutOfRangeProjects : public ResultsTest, public ::testing::WithParamInterface<OutOfRangeCase> {
protected:
    // Profile 45 or 93, sheet 0.90, f_yp 350, f_ck 20, γ_c 3, f_sk 1000, γ_s 1.15,
    // γ_G 1.35, γ_Q 1.5, bond 1.5, creep and shrinkage computed at 50 % and
    // 28 days, bars at 40 mm; each span live load 1.5 with 30 % long-term, no
    // screed, L/250, no fire.
    void fill(const OutOfRangeCase& c)
    {
        startWith(c.lengths);
        liittolev& m = main();
        if (c.profile93)
            m.liittolevy(1).setValue(true);   // as a project file of profile "93" does
        m.levypaksuus.setListIndex(2);
        m.betonilaatu.setListIndex(0);
        m.betoninvarmuus.setText("3");
        m.lisäteräs.setText("1000");
        m.lisäteräsvarmuus.setText("1.15");
        m.omapainovarmuus.setText("1.35");
        m.hyötyvarmuus.setText("1.5");
        m.Tartuntavarmuus.setText("1.5");
        m.maaritaviruma.setValue(0);
        m.suhtkosteus.setListIndex(0);
        m.Ikäkuormitettaessa.setText("28");
        mitoitus& s = spans();
        s.kenttäsijainti.setListIndex(1);
        for (int k = 0; k < static_cast<int>(c.lengths.size()); ++k) {
            s.hyötykuorma(k).setText("1.5");
            s.pitkäaikaisosuus(k).setText("30");
            s.pintalaatanpaksuus(k).setListIndex(0);
            s.sallittutaipuma(k).setListIndex(1);
            s.palonkestoaika(k).setListIndex(0);
        }
        c.set(m, s);
    }
};

TEST_P(OutOfRangeProjects, GiveASoundResultOrSayWhyNot)
{
    const OutOfRangeCase& c = GetParam();
    fill(c);
    ASSERT_EQ(main().teräslaatu.text(), "350");
    const std::string creep = main().viruma.text(), shrinkage = main().kutistuma.text();
    for (const Box& box : c.boxes)
        expectBox(english(box.prompt) + box.suffix);
    calculate();

    const auto& shown = services.messages().shown();
    ASSERT_EQ(shown.size(), c.boxes.size());
    for (std::size_t b = 0; b < shown.size(); ++b) {
        EXPECT_EQ(shown[b].request.title, c.boxes[b].title ? english(c.boxes[b].title) : plat::applicationName) << b;
        EXPECT_EQ(shown[b].request.icon, plat::MsgIcon::Exclamation) << b;
    }
    if (c.focus) {
        plat::Control& field = c.focus(main(), spans());
        EXPECT_EQ(field.form().activeControl(), &field);
        // A run stopped before the calculation writes nothing into the fields.
        EXPECT_EQ(main().viruma.text(), creep);
        EXPECT_EQ(main().kutistuma.text(), shrinkage);
    }
    EXPECT_EQ(program->ResultsVisible(), c.resultsShown);
    if (!c.captions.empty()) {
        tulokset& r = program->resultsWindow.get();
        for (const Caption& caption : c.captions)
            EXPECT_EQ(captionOf(r, caption), caption.text) << caption.control << "(" << caption.index << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfRangeProjects, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
