#pragma once
// Constants of the two steel sheet profiles "45" (sheetProfile 0) and "93"
// (sheetProfile 1): every number of the calculation that depends on the
// profile, in one table, and the core thicknesses of the three nominal sheet
// thicknesses.
namespace calc {

struct SheetProfile {
    // Geometry of one rib pitch of the bare sheet, mm.
    double height;                    // mm, h of the profile
    double pitch;                     // mm, rib pitch p
    double narrowFlange;              // mm, width of the narrow flange
    double wideFlange;                // mm, width of the wide flange
    double cornerRadius;              // mm, r_c of the corners in web crippling
    double wideFlangeDeadPart;        // mm, part of the compressed wide flange that never counts
    double tensionReductionResistance;   // mm, reduction of the wide tension flange for the resistance
    double tensionReductionStiffness;    // mm, reduction of the wide tension flange for the stiffness

    // Composite section, span inputs and loads.
    double ribVoidDepth;              // mm, mean depth under the sheet that holds no concrete (propping load)
    double thicknessDeduction;        // mm, slab thickness less this is the equivalent thickness h_eq
    double areaTerm;                  // mm²/m, sheet area A_p = t_c · areaTerm / areaCore
    double areaCore;                  // mm, the core thickness that areaTerm is given for
    double sheetWeight;               // kN/m², weight of the sheet at the nominal thickness 0.7 mm
    bool selfWeightByThickness;       // the self weight scales sheetWeight by t / 0.7 (the fire dead load always does)

    // Bending and stiffness.
    double thinSlabFactor;            // -, factor on the sheet force of a slab thinner than thinSlabLimit
    double thinSlabLimit;             // mm, slab thickness from which the full sheet force counts
    double stiffnessTerm;             // kNm²/m, stiffness of the sheet at t = 0.7 mm and f_yp = 350 N/mm²

    // Vertical shear and bond.
    double webWidthShare;             // -, web width b_w of the strip in vertical shear over b
    double bondBase;                  // -, v_base of the bond value v = v_base · 4 · 0.63 · f_yd · 0.001

    // Over the inner supports.
    double supportDepthC1;            // mm, c1 of the compression depth x = √(c1² + A_ss · c2 · f_sd / f_cd) − c1
    double supportDepthC2;            // mm² per mm²/m of bars, c2 of that depth
    // Width of the compression zone at a support: slope · x + compressionWidthBase, mm.
    // 3.707 and 3.7067 of profile 45 are kept apart on purpose: the design rules give them so.
    double ductilityWidthSlope;       // -, slope of that width in the ductility check of ω_s
    double resistanceWidthSlope;      // -, slope of that width in the hogging resistance M'_Rd
    double compressionWidthBase;      // mm, width of the zone at x = 0
    double supportDepthOverEquivalent;   // mm, depth of the support bars (slab thickness − 20) less h_eq
    double ribWidthRatio;             // -, compressed width over b at the far support of an inner span
};

inline constexpr SheetProfile profile45{
    .height = 45, .pitch = 150, .narrowFlange = 37, .wideFlange = 63, .cornerRadius = 4,
    .wideFlangeDeadPart = 30, .tensionReductionResistance = 12, .tensionReductionStiffness = 30,
    .ribVoidDepth = 18.6, .thicknessDeduction = 20, .areaTerm = 1178, .areaCore = 0.9,
    .sheetWeight = 0.08, .selfWeightByThickness = false,
    .thinSlabFactor = 1.0, .thinSlabLimit = 0, .stiffnessTerm = 53.046,
    .webWidthShare = 0.57, .bondBase = 588,
    .supportDepthC1 = 56.6546, .supportDepthC2 = 0.3174,
    .ductilityWidthSlope = 3.707, .resistanceWidthSlope = 3.7067, .compressionWidthBase = 420,
    .supportDepthOverEquivalent = 0, .ribWidthRatio = 0.49,
};

inline constexpr SheetProfile profile93{
    .height = 93, .pitch = 175, .narrowFlange = 40, .wideFlange = 65, .cornerRadius = 5,
    .wideFlangeDeadPart = 30, .tensionReductionResistance = 12, .tensionReductionStiffness = 30,
    .ribVoidDepth = 40.0, .thicknessDeduction = 40, .areaTerm = 1202, .areaCore = 0.7,
    .sheetWeight = 0.1, .selfWeightByThickness = true,
    .thinSlabFactor = 0.87, .thinSlabLimit = 180, .stiffnessTerm = 214.2,
    .webWidthShare = 0.54, .bondBase = 504,
    .supportDepthC1 = 86.435, .supportDepthC2 = 0.5476,
    .ductilityWidthSlope = 2.1486, .resistanceWidthSlope = 2.1486, .compressionWidthBase = 371.43,
    .supportDepthOverEquivalent = 20, .ribWidthRatio = 0.46,
};

// The constants of module state sheetProfile: 0 profile 45, any other value profile 93.
inline constexpr const SheetProfile& sheetProfileConstants(short sheetProfile)
{
    return sheetProfile == 0 ? profile45 : profile93;
}

// Mean depth under the sheet that holds no concrete, mm.
inline constexpr double ribVoidDepth(short sheetProfile) { return sheetProfileConstants(sheetProfile).ribVoidDepth; }

// Core thickness of the composite-section calculation: 0.70 -> 0.63,
// 0.80 -> 0.72, 0.90 -> 0.83 mm; any other nominal thickness keeps `current`.
// 0.83 here and 0.82 below are kept apart on purpose: the design rules give them so.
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
