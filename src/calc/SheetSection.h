#pragma once
// The design properties of the bare steel sheet per metre width, used while the
// concrete is cast: bending resistance and second moments of the effective
// section with either flange compressed, web crippling at a prop rail and web
// shear. Thin compressed parts count with effective widths, so the neutral axis
// and the effective widths are found together by iteration.
#include <array>

namespace calc {

// Slots 1 to 12 are written by ComputeSheetProperties; 0, 13 and 14 never are.
//  1 bending resistance, narrow flange compressed (kNm/m)   2 the same / gamma
//  3 second moment at yield, narrow flange compressed (10^4 mm^4/m)
//  4 second moment at the service stress, narrow flange compressed
//  5 bending resistance, wide flange compressed              6 the same / gamma
//  7 second moment at yield, wide flange compressed         8 at the service stress
//  9 web crippling at the prop rail (kN/m)                  10 the same / gamma
// 11 web shear (kN/m)                                       12 the same / gamma
using SheetSectionValues = std::array<double, 15>;

// Section of one rib pitch per unit thickness of the sheet.
struct PitchSection {
    double area = 0;      // mm²/mm, A'
    double zA = 0;        // mm, distance from flange A to the neutral axis
    double zB = 0;        // mm, distance from flange B to the neutral axis
    double inertia = 0;   // mm⁴/mm, I' about the neutral axis
};

// fA, fB: widths of flanges A and B; h the height, s the web length; wB1 + wB2
// one piece of web measured from flange B, wA a piece measured from flange A.
PitchSection ComputePitchSection(double fA, double fB, double h, double s, double wB1, double wB2,
                                 double wA);

// Effective width of a compressed plane element of width b, of which the part d
// never counts, at thickness t, compressive stress sigma and buckling factor k.
double ComputeEffectiveWidth(double b, double d, double t, double sigma, double k, double E);

// height 45 selects profile 45, any other value profile 93; t the core
// thickness (mm), fy the yield strength, bs the prop rail width (mm), gamma the
// propping safety factor (> 1). Throws plat::RuntimeError where a value cannot
// be computed; values already in `values` are then those of the slots written.
void ComputeSheetProperties(SheetSectionValues& values, double height, double t, double fy, double bs,
                            double gamma);

// The design values of the bare sheet of a profile (0: 45, 1: 93) at a
// nominal thickness while the concrete is cast: the one place where the
// propping, the sheet data and the props of a run get them. Throws
// plat::RuntimeError where a value cannot be computed.
SheetSectionValues CastingSheetValues(short sheetProfile, double nominalThickness, double fy, double railWidth,
                                      double gamma);

// Steel area (mm²/m) of the sheet of a profile at a core thickness.
double SheetArea(short sheetProfile, double coreThickness);

// Upper bound of each of the three searches; the listed inputs need a few dozen.
inline constexpr int kSectionIterationLimit = 10000;

}  // namespace calc
