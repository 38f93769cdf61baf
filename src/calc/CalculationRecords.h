#pragma once
// The records of a design run. They hold the last run's values until the next
// run starts; the results, resistances and sheet data windows read them after
// the run. Per-span arrays have five slots (spans 0 to 3, slot 4 never
// written); fire arrays are 5 x 5, element i + 5f for span i and fire class f
// (0 to 3 for 30, 60, 90, 120 min). The comment of a field gives its unit
// first, - for a number without one.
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
    SpanArray spanLength{};                    // mm
    SpanArray sheetArea{};                     // mm²/m
    SpanArray momentResistance{};              // kNm/m
    SpanArray supportMomentResistance{};       // kNm/m, of the span's last side
    SpanArray bendingStiffness{};              // kNm²/m
    SpanArray shearResistance{};               // N/m
    SpanArray bondLimitedSpan{};               // mm
    std::array<double, 6> supportReactions{};  // N/m; 0 left end, k + 1 inner support k, n right end
    std::array<double, 90> admissibleSpans{};  // mm, by admissibleIndex
    std::array<double, 30> governingSpans{};   // mm, by governingIndex
    SpanArray spanDesigned{};                  // -, 1.0 designed, 0 insufficient
};

struct SpanSection {
    std::array<short, 5> fireClass{};         // -, -1 none, 0..3 for 30, 60, 90, 120 min
    SpanArray sheetDesignStrength{};          // N/mm²
    SpanArray reinforcementDesignStrength{};  // N/mm²
    SpanArray concreteDesignStrength{};       // N/mm²
    SpanArray equivalentThickness{};          // mm
    SpanArray spanBarDepth{};                 // mm
    SpanArray stripWidth{};                   // mm
    SpanArray spanBarArea{};                  // mm²/m
    SpanArray spanBarDiameter{};              // mm
    SpanArray supportBarArea{};               // mm²/m
    SpanArray supportBarDiameter{};           // mm
    SpanArray effectiveDepth{};               // mm
    SpanArray deflectionLimitRatio{};         // -, a of the admissible deflection L/a
    SpanArray liveLoad{};                     // kN/m²
    SpanArray screedLoad{};                   // kN/m²
    SpanArray longTermShare{};                // -, long-term share of the live load as a fraction
    SpanArray selfWeight{};                   // kN/m²
    SpanArray designLoad{};                   // kN/m²
    SpanArray givenBondLength{};              // mm
};

struct SpanChecks {
    SpanArray spanOmega{};                   // -
    SpanArray sheetOmega{};                  // -
    SpanArray relativeMoment{};              // -
    SpanArray sheetMomentShare{};            // -
    SpanArray quasiPermanentRatio{};         // -
    SpanArray serviceLoadRatio{};            // -
    SpanArray longTermFactor{};              // -
    SpanArray uncrackedStiffness{};          // kNm²/m
    SpanArray crackedStiffness{};            // kNm²/m
    SpanArray relativeStiffness{};           // -
    SpanArray momentUtilisation{};           // -
    SpanArray bendingSpan{};                 // mm
    SpanArray deflectionSpan{};              // mm
    SpanArray shearSpan{};                   // mm
    SpanArray spanBarAnchorage{};            // mm
    SpanArray supportBarAnchorage{};         // mm
    SpanArray supportOmega{};                // -
    SpanArray supportRelativeMoment{};       // -
    SpanArray supportMomentRatio{};          // -
    SpanArray supportMomentSum{};            // kNm/m
    SpanArray bendingContinuityFactor{};     // -
    SpanArray deflectionContinuityFactor{};  // -
    SpanArray endShearFactor{};              // -
    SpanArray innerShearFactor{};            // -
    SpanArray continuousBendingSpan{};       // mm
    SpanArray continuousDeflectionSpan{};    // mm
    SpanArray endShearSpan{};                // mm
    SpanArray innerShearSpan{};              // mm
    SpanArray continuousBondSpan{};          // mm
};

struct FireChecks {
    FireArray fireLiveLoad{};             // kN/m²
    FireArray fireSheetStrength{};        // N/mm²
    FireArray fireSpanBarStrength{};      // N/mm²
    FireArray fireSupportBarStrength{};   // N/mm²
    FireArray fireConcreteStrength{};     // N/mm²
    FireArray fireEffectiveDepth{};       // mm
    FireArray fireDeadLoad{};             // kN/m²
    FireArray fireTotalLoad{};            // kN/m²
    FireArray fireOmega{};                // -
    FireArray fireRelativeMoment{};       // -
    FireArray fireSpan{};                 // mm
    FireArray fireCompressionArea{};      // mm²/m
    FireArray fireCompressionDepth{};     // mm
    FireArray fireCompressionCentroid{};  // mm
    FireArray fireLeverArm{};             // mm
    FireArray fireSupportMoment{};        // kNm/m, 0 where the lever arm is below zero
    FireArray fireSupportMomentSum{};     // kNm/m
    FireArray continuousFireSpan{};       // mm
};

// Constant columns by fire class 30, 60, 90, 120 min, set at the start of a run.
struct FireClassTables {
    std::array<double, 4> compressionFitA{};        // mm²/m
    std::array<double, 4> compressionFitB{};        // mm²/m per mm of y (30, 90 min), per mm² of y² (60, 120 min)
    std::array<double, 4> compressionFitC{};        // mm²/m per mm² of y²
    std::array<double, 4> centroidFactor{};         // -
    std::array<double, 4> centroidOffset{};         // mm
    std::array<double, 4> sheetStrengthFactor{};    // -
    std::array<double, 4> spanBarStrengthFactor{};  // -

    static FireClassTables standard();
};

struct RunValues {
    double concretePartialFactor = 0;  // -
    double deadLoadFactor = 0;         // -
    double liveLoadFactor = 0;         // -
    double finalCreep = 0;             // -
    double finalShrinkage = 0;         // ‰
};

struct RunFlags {
    std::array<short, 3> omegaWarned{};  // -, 1 once the ductility message of an inner support was shown
    std::array<short, 4> ratioWarned{};  // -, 1 once the moment-ratio message of a support was shown
    bool supportRatioExceeded = false;   // -, a moment-ratio message was shown in the run
};

// Every record of one run.
struct DesignRecords {
    SpanResults results;
    SpanSection section;
    SpanChecks checks;
    FireChecks fire;
    FireClassTables fireTables;
    RunValues run;
    RunFlags flags;
    std::array<double, 90> firstSideSpans{};   // mm, admissibleSpans as on the first side of a span
    double coreThickness = 0;                  // mm, t_c of the run
};

}  // namespace calc
