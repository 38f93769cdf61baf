#pragma once
// The calculation core of a design run: for every span its section and loads,
// the admissible simply supported spans under bending, deflection, vertical
// shear, bond and fire, then the continuous spans over the reinforced inner
// supports with the ductility and moment-ratio checks and the support
// reactions, the chart values, the span status and the run summary. It works on
// the converted inputs and on its own records, and returns all it found as one
// value, DesignResult; the results window shows that value afterwards.
#include "calc/CalculationRecords.h"
#include "calc/DesignInputs.h"
#include "calc/DesignMessage.h"
#include "calc/PropSpacing.h"

#include <array>
#include <optional>
#include <vector>

namespace calc {

// A message of a run, in the order the run raises it, and what it stops.
struct RunMessage {
    DesignMessage message;
    bool stopsRun = false;   // the run ends with it: no results are shown

    bool operator==(const RunMessage&) const = default;
};

// An anchorage length shown under a bar name, or none (the label hidden).
struct Anchorage {
    bool shown = false;
    double length = 0;   // mm
};

// The ductility of an inner support as the chart shows it.
struct OmegaShown {
    enum class Kind {
        OverLimit,   // the value with ">0.35", and the ductility message
        Value,       // the value
        Empty,       // no value
    };
    Kind kind = Kind::Empty;
    double omega = 0;   // -
};

// The support bars of one side of a span in the continuous pass.
struct SupportShown {
    int support = 0;                  // -, inner support j
    Anchorage anchorage;
    std::optional<OmegaShown> omega;  // empty: the ductility is not shown from this side
};

// One chart step: span `span`, pass 0 (simply supported) or 1 (continuous),
// side 0 or 1, with the admissible spans by criterion as they stand at the step.
struct ChartStep {
    int span = 0;
    int spanCount = 1;
    int pass = 0;
    int side = 0;
    double spanLength = 0;          // mm, L
    short fireClass = -1;
    double supportBarArea = 0;      // mm²/m, of the side's support in pass 1, else 0
    double simpleShearSpan = 0;     // mm, V0: the simply supported shear span taken on side 0
    std::array<double, 5> simple{};       // mm, admissible simply supported spans (after the shear replacement)
    std::array<double, 5> continuous{};   // mm, admissible continuous spans of this side
    std::array<double, 5> firstSide{};    // mm, admissible continuous spans as on the first side

    // The admissible span of a pass and criterion at the step.
    double admissible(int kind, int criterion) const { return kind == 0 ? simple[criterion] : continuous[criterion]; }
};

// What a run found for one span, as far as it got before it stopped.
struct SpanShown {
    std::optional<double> length;              // mm
    std::optional<Anchorage> spanBarAnchorage;
    std::array<std::optional<SupportShown>, 2> supports;   // by side, in the continuous pass
    std::array<std::optional<ChartStep>, 4> chart;         // by chartSlot
    std::optional<bool> designed;              // the span's status

    static constexpr int chartSlot(int pass, int side) { return 2 * pass + side; }
};

// The end of a run that calculated every span.
struct RunSummary {
    bool designed = false;              // every span is designed
    CastingProps props;                 // of a designed slab
    bool reactionsShown = false;        // designed, and no moment-ratio message was raised
    std::array<double, 6> reactions{};  // N/m, by support
};

// One design run's result: the records, what the results window shows and the
// messages, in the order the run raised them.
struct DesignResult {
    DesignRecords records;
    int spanCount = 1;
    std::array<SpanShown, kMaxSpans> spans;
    std::optional<RunSummary> summary;   // empty when a value could not be computed
    std::vector<RunMessage> messages;

    // Every span was calculated: the results are shown.
    bool completed() const { return summary.has_value(); }
    // A value of the chart by pass, criterion and span (and side of an inner
    // span), as the step showed it; 0 for a step the run did not reach.
    double chartValue(int pass, int criterion, int span, int side = 0) const;
};

class DesignCalculation : public DesignRecords {
public:
    DesignCalculation() = default;
    // A calculation that starts from the records of an earlier run: what a run
    // does not write keeps its value.
    explicit DesignCalculation(const DesignRecords& earlier) : DesignRecords(earlier) {}

    // Runs the calculation. A value that cannot be computed stops the run at
    // once with message 1063 for the span, and the result has no summary.
    DesignResult CalculateAllSpans(const DesignInputs& inputs, const TextSource& texts);
    // The same from the fields (converted by the user's locale).
    DesignResult CalculateAllSpans(const DesignFields& fields, const TextSource& texts);

    // Hogging resistance (kNm/m) of the far (right) support of inner span i on
    // side 0, and its four fire moments; 0 for any other span and side. Runs
    // on the inputs and span i's section of the last run.
    double ComputeInnerSupportMoment(int span, int side, short sheetProfile, double fck, double gammaC,
                                     double ribWidthRatio, double& fireMoment0, double& fireMoment1,
                                     double& fireMoment2, double& fireMoment3);

private:
    struct SideValues {
        double r0 = 0, m0 = 0, r1 = 0, m1 = 0;
    };

    void reset();
    void spanInputs(int i);
    void bendingAndDeflection(int i);
    void shearAndBond(int i);
    void fireSimplySupported(int i);
    void supportStep(int i, int side, SideValues& sv, const TextSource& texts);
    void fireWithSupportBars(int i, int side);
    void chartValues(int i, int pass, int side, double& simpleShearSpan);
    void spanStatus(int i);
    void runSummary(const TextSource& texts);
    double fireCompressionDepth(int fireClass, double area) const;
    void message(const DesignMessage& m, bool stopsRun = false) { out_.messages.push_back({m, stopsRun}); }

    DesignInputs inputs_;   // the inputs of the last run
    int n_ = 1;
    DesignResult out_;      // the result being built
};

}  // namespace calc
