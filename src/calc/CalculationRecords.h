#pragma once
// The records of a design run. They hold the last run's values until the next
// run starts; the results, resistances and sheet data windows read them after
// the run. Per-span arrays have five slots (spans 0 to 3, slot 4 never
// written); fire arrays are 5 x 5, element i + 5f for span i and fire class f
// (0 to 3 for 30, 60, 90, 120 min).
#include <array>

namespace calc {

using SpanArray = std::array<double, 5>;
using FireArray = std::array<double, 25>;

inline constexpr int fireIndex(int span, int fireClass) { return span + 5 * fireClass; }
// admissibleSpans and its first-side copy: kind k (0 simply supported,
// 1 continuous), criterion c (0 bending, 1 deflection, 2 shear, 3 bond, 4 fire).
inline constexpr int admissibleIndex(int kind, int criterion, int span) { return kind + 3 * criterion + 18 * span; }
inline constexpr int governingIndex(int criterion, int span) { return criterion + 6 * span; }

enum Criterion { Bending = 0, Deflection = 1, Shear = 2, Bond = 3, Fire = 4 };

struct SpanResults {
    SpanArray spanLength{};               // mm
    SpanArray sheetArea{};                // mm²/m
    SpanArray momentResistance{};         // kNm/m
    SpanArray supportMomentResistance{};  // kNm/m, of the span's last side
    SpanArray bendingStiffness{};         // kNm²/m
    SpanArray shearResistance{};          // N/m
    SpanArray bondLimitedSpan{};          // mm
    std::array<double, 6> supportReactions{};   // N/m; 0 left end, k + 1 inner support k, n right end
    std::array<double, 90> admissibleSpans{};   // admissibleIndex
    std::array<double, 30> governingSpans{};    // governingIndex
    SpanArray spanDesigned{};             // 1.0 designed, 0 insufficient
};

struct SpanSection {
    std::array<short, 5> fireClass{};     // -1 none, 0..3
    SpanArray sheetDesignStrength{};
    SpanArray reinforcementDesignStrength{};
    SpanArray concreteDesignStrength{};
    SpanArray equivalentThickness{};
    SpanArray spanBarDepth{};
    SpanArray stripWidth{};
    SpanArray spanBarArea{};
    SpanArray spanBarDiameter{};
    SpanArray supportBarArea{};
    SpanArray supportBarDiameter{};
    SpanArray effectiveDepth{};
    SpanArray deflectionLimitRatio{};
    SpanArray liveLoad{};
    SpanArray screedLoad{};
    SpanArray longTermShare{};
    SpanArray selfWeight{};
    SpanArray designLoad{};
    SpanArray givenBondLength{};
};

struct SpanChecks {
    SpanArray spanOmega{};
    SpanArray sheetOmega{};
    SpanArray relativeMoment{};
    SpanArray sheetMomentShare{};
    SpanArray quasiPermanentRatio{};
    SpanArray serviceLoadRatio{};
    SpanArray longTermFactor{};
    SpanArray uncrackedStiffness{};
    SpanArray crackedStiffness{};
    SpanArray relativeStiffness{};
    SpanArray momentUtilisation{};
    SpanArray bendingSpan{};
    SpanArray deflectionSpan{};
    SpanArray shearSpan{};
    SpanArray spanBarAnchorage{};
    SpanArray supportBarAnchorage{};
    SpanArray supportOmega{};
    SpanArray supportRelativeMoment{};
    SpanArray supportMomentRatio{};
    SpanArray supportMomentSum{};
    SpanArray bendingContinuityFactor{};
    SpanArray deflectionContinuityFactor{};
    SpanArray endShearFactor{};
    SpanArray innerShearFactor{};
    SpanArray continuousBendingSpan{};
    SpanArray continuousDeflectionSpan{};
    SpanArray endShearSpan{};
    SpanArray innerShearSpan{};
    SpanArray continuousBondSpan{};
};

struct FireChecks {
    FireArray fireLiveLoad{};
    FireArray fireSheetStrength{};
    FireArray fireSpanBarStrength{};
    FireArray fireSupportBarStrength{};
    FireArray fireConcreteStrength{};
    FireArray fireEffectiveDepth{};
    FireArray fireDeadLoad{};
    FireArray fireTotalLoad{};
    FireArray fireOmega{};
    FireArray fireRelativeMoment{};
    FireArray fireSpan{};
    FireArray fireCompressionArea{};
    FireArray fireCompressionDepth{};
    FireArray fireCompressionCentroid{};
    FireArray fireLeverArm{};
    FireArray fireSupportMoment{};
    FireArray fireSupportMomentSum{};
    FireArray continuousFireSpan{};
};

// Constant columns by fire class 30, 60, 90, 120 min, set at the start of a run.
struct FireClassTables {
    std::array<double, 4> compressionFitA{};
    std::array<double, 4> compressionFitB{};
    std::array<double, 4> compressionFitC{};
    std::array<double, 4> centroidFactor{};
    std::array<double, 4> centroidOffset{};
    std::array<double, 4> sheetStrengthFactor{};
    std::array<double, 4> spanBarStrengthFactor{};

    static FireClassTables standard();
};

struct RunValues {
    double concretePartialFactor = 0;
    double deadLoadFactor = 0;
    double liveLoadFactor = 0;
    double finalCreep = 0;
    double finalShrinkage = 0;
};

struct RunFlags {
    std::array<short, 3> omegaWarned{};   // per inner support
    std::array<short, 4> ratioWarned{};   // per support
    bool supportRatioExceeded = false;
};

}  // namespace calc
