#pragma once
// Named constants of the design calculation that hold for both sheet profiles;
// the profile's own numbers are in SheetProfile.h. Each constant has exactly
// the digits the formulas use.
namespace calc {

// Materials and loads.
inline constexpr double kSteelModulus = 210000.0;      // N/mm², E_s of the sheet and the bars
inline constexpr double kConcreteModulusFactor = 9500;  // N/mm², E_cm = 9500 · ln f_ck (f_ck in N/mm²)
inline constexpr double kGammaAp = 1.1;                // -, partial factor γ_ap of the sheet steel
inline constexpr double kConcreteWeight = 24;          // kN/m³, weight of concrete
inline constexpr double kConcreteLoadPerMm = 0.024;    // kN/m² per mm of thickness, the same weight
static_assert(kConcreteLoadPerMm == kConcreteWeight / 1000);
inline constexpr double kCastingExtraLoad = 0.1;       // kN/m², added to the wet concrete while it is cast
inline constexpr double kReferenceSheetThickness = 0.7;   // mm, nominal t of the sheet's weight and stiffness
inline constexpr double kReferenceYieldStrength = 350;    // N/mm², f_yp of the sheet's stiffness and bond

// Rectangular stress block of the composite section.
inline constexpr double kStressBlockDepth = 1.1765;    // -, 1/0.85: compression depth x = 1.1765 · ω · d
inline constexpr double kStressBlockLever = 0.59;      // -, μ = ω (1 − 0.59 ω): half the block depth, 0.5/0.85
inline constexpr double kLargestUsefulOmega = 1 / (2 * kStressBlockLever);   // -, about 0.847: ω at the top of μ
inline constexpr double kCrackedLeverArm = 0.392;      // -, a third of 1/0.85: cracked lever arm d − x/3
inline constexpr double kFarSupportLever = 0.5;        // -, μ = ω (1 − 0.5 ω) of the far support on its fixed width

// Deflection.
inline constexpr double kDeflectionCoefficient = 9.6;  // -, 48/5 of the deflection 5 M L² / (48 EI)
inline constexpr double kDeflectionTolerance = 0.1;    // mm, change of the span that ends the deflection iteration

// Tensile strength of concrete and vertical shear.
inline constexpr double kTensileStrengthFactor = 0.21;  // -, f_ctk,0.05 = 0.21 · f_ck^(2/3) in N/mm²
// 0.667 and 2/3 are kept apart on purpose: the design rules give them so.
inline constexpr double kShearExponent = 0.667;        // -, exponent of f_ck in the shear resistance
inline constexpr double kAnchorageExponent = 2.0 / 3.0;   // -, exponent of f_ck in the bond strength of the bars
inline constexpr double kShearStrengthFactor = 0.25;   // -, τ_Rd = 0.25 · f_ctk,0.05 / γ_c
inline constexpr double kShearSizeBase = 1.6;          // -, size factor k = 1.6 − h_eq / 1000 (h_eq in mm)
inline constexpr double kShearRhoLimit = 0.02;         // -, upper limit of the reinforcement ratio ρ
inline constexpr double kShearRhoBase = 1.2;           // -, the 1.2 of (1.2 + 40 ρ)
inline constexpr double kShearRhoFactor = 40;          // -, the 40 of (1.2 + 40 ρ)

// Anchorage of the bars and bond of the sheet.
// 3.142 and the π 3.14159265359 of the sheet section are kept apart on purpose: the design rules give them so.
inline constexpr double kPiAnchorage = 3.142;          // -, π in the bar area (φ/2)² · π
// -, 2.25 · 3.142: the factor 2.25 of the bond strength of ribbed bars times π of their perimeter
inline constexpr double kBondStrengthPi = 7.0695;
inline constexpr double kSupportBarCover = 20;         // mm, depth of the support bars below the top face
inline constexpr double kBondReferenceCore = 0.63;     // mm, core thickness of the bond value
inline constexpr double kBondShearLength = 0.25;       // -, shear length over span without given bond lengths

// Fire.
inline constexpr double kFireConcreteFactor = 0.7;     // -, strength of concrete in fire over f_ck
inline constexpr double kFireSpanBarDistance = 40;     // mm, the span bars' distance from the bottom face in fire
inline constexpr double kFireLeverArmDeduction = 20;   // mm, taken off h_eq in the support bars' lever arm in fire

// Continuity over the inner supports.
inline constexpr double kSupportOmegaLimit = 0.35;     // -, largest ω_s of a ductile support section
inline constexpr double kDeflectionContinuityFactor = 0.2;   // -, 1 + 0.2 · M'_Rd / M_Rd on the deflection span
inline constexpr double kShearContinuityFactor = 0.2;  // -, 1 − 0.2 · r on the shear span

// Effective widths of the bare sheet.
inline constexpr double kPi = 3.14159265359;           // -, π of the sheet section
inline constexpr double kFlangeBucklingFactor = 4.0;   // -, buckling factor k_σ of a compressed flange
inline constexpr double kWebBucklingFactor = 7.81;     // -, k_σ of a web's compressed part (stress 0 at the axis)
inline constexpr double kSlendernessFactor = 1.052;    // -, plate slenderness λ = 1.052 · (b / t) · √(σ / (E k))
inline constexpr double kSlendernessLimit = 0.673205;  // -, λ above which the width is reduced
inline constexpr double kEffectiveWidthTerm = 0.22;    // -, reduction (1 − 0.22 / λ) / λ
inline constexpr double kShearBucklingFactor = 5.34;   // -, shear buckling factor k_τ of a web
inline constexpr double kPlateFactor = 10.92;          // -, 12 · (1 − ν²) with ν = 0.3
inline constexpr double kSectionTolerance = 0.001;     // -, relative change that ends a search of the sheet section

}  // namespace calc
