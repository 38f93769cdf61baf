#pragma once
// The calculation core of a design run: for every span its section and loads,
// the admissible simply supported spans under bending, deflection, vertical
// shear, bond and fire, then the continuous spans over the reinforced inner
// supports with the ductility and moment-ratio checks and the support
// reactions, the chart values, the span status and the run summary. It works on
// the converted inputs and on its own records, and writes into the results
// window only through a DesignRunView.
#include "calc/CalculationRecords.h"
#include "calc/DesignInputs.h"
#include "calc/DesignMessage.h"
#include "calc/DesignRunView.h"

namespace calc {

class DesignCalculation {
public:
    SpanResults results;
    SpanSection section;
    SpanChecks checks;
    FireChecks fire;
    FireClassTables fireTables;
    RunValues run;
    RunFlags flags;
    std::array<double, 90> firstSideSpans{};   // mm, admissibleSpans as on the first side of a span
    double coreThickness = 0;                  // mm, t_c of the last run

    // Runs the calculation. Returns true when every span was calculated; false
    // when a value could not be computed: the run then stopped at once and
    // showed message 1063 for the span through the view.
    bool CalculateAllSpans(const DesignInputs& inputs, DesignRunView& view, const TextSource& texts);
    // The same from the fields (converted by the user's locale).
    bool CalculateAllSpans(const DesignFields& fields, DesignRunView& view, const TextSource& texts);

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
    void spanInputs(int i, DesignRunView& view);
    void bendingAndDeflection(int i);
    void shearAndBond(int i);
    void fireSimplySupported(int i);
    void supportStep(int i, int side, SideValues& sv, DesignRunView& view, const TextSource& texts);
    void fireWithSupportBars(int i, int side);
    void chartValues(int i, int pass, int side, double& simpleShearSpan, DesignRunView& view);
    void spanStatus(int i, DesignRunView& view, const TextSource& texts);
    void runSummary(DesignRunView& view, const TextSource& texts);
    double fireCompressionDepth(int fireClass, double area) const;

    DesignInputs inputs_;   // the inputs of the last run
    int n_ = 1;
};

}  // namespace calc
