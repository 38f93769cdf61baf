#pragma once
// Constants of the two steel sheet profiles "45" (sheetProfile 0) and "93"
// (sheetProfile 1) used by the composite-section calculation, and the core
// thicknesses of the three nominal sheet thicknesses.
namespace calc {

struct CompositeSheetConstants {
    double stiffnessTerm;   // sheet stiffness term at t = 0.7 mm, kNm²/m
};

inline constexpr CompositeSheetConstants sheet45{53.046};
inline constexpr CompositeSheetConstants sheet93{214.2};

// Mean depth under the sheet that holds no concrete, mm.
inline constexpr double ribVoidDepth(short sheetProfile) { return sheetProfile == 0 ? 18.6 : 40.0; }

// Core thickness of the composite-section calculation: 0.70 -> 0.63,
// 0.80 -> 0.72, 0.90 -> 0.83 mm; any other nominal thickness keeps `current`.
inline constexpr double calculationCoreThickness(double nominal, double current)
{
    if (nominal == 0.70)
        return 0.63;
    if (nominal == 0.80)
        return 0.72;
    if (nominal == 0.90)
        return 0.83;
    return current;
}

// Core thickness of the sheet alone (propping and sheet data): 0.70 -> 0.63,
// 0.80 -> 0.72, 0.90 -> 0.82 mm; 0 for any other nominal thickness.
inline constexpr double sheetCoreThickness(double nominal)
{
    if (nominal == 0.70)
        return 0.63;
    if (nominal == 0.80)
        return 0.72;
    if (nominal == 0.90)
        return 0.82;
    return 0;
}

// Upper bound of the deflection iteration of a span; the listed inputs need a few dozen steps.
inline constexpr int kDeflectionIterationLimit = 100000;

}  // namespace calc
