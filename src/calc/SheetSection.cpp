/*
 * Computes the bare sheet's resistances and stiffnesses for casting by finding effective widths
 * and neutral axis together. ComputeSheetProperties runs one pass per compressed flange; in each,
 * effectiveSection alternates between ComputeEffectiveWidth and ComputePitchSection until the axis
 * settles, and edgeMoment turns the section into a moment. The yield step must come first, because
 * its moment sets the target and the starting point of the stress search for the service
 * stiffness. CastingSheetValues wraps this for a profile and nominal thickness.
 */
#include "calc/SheetSection.h"

#include "calc/DesignConstants.h"
#include "calc/SheetProfile.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace calc {

using plat::checked;
using plat::checkedDiv;
using plat::checkedSqrt;

namespace {

// The web pieces of the effective section: wB1 + wB2 from the tension flange,
// wA from the compressed flange.
struct WebPieces {
    double wB1, wB2, wA;
    // The split that the web step gives for a fully effective web with the axis at mid-height: s/2
    // in tension, and the compressed s/2 divided 2:1 into s/3 and s/6.
    static WebPieces full(double s) { return {s / 2, s / 3, s / 6}; }
};

// Flange A is always the compressed one and flange B the one in tension; the second pass swaps the
// flange widths instead of the formulas.
struct PassGeometry {
    double h, s;
    double bc, dc, bt;   // compressed flange, its never-counting part, tension flange
    double t;
};

// The effective section at the reference stress with the tension flange reduced
// by delta. The web pieces carry in and out.
PitchSection effectiveSection(const PassGeometry& g, double sigmaRef, double delta, WebPieces& web)
{
    double sigmaC = sigmaRef;
    double bA = 0;
    const double bB = g.bt - delta;
    PitchSection current;
    for (int flangeRound = 0;; ++flangeRound) {
        // Flange step.
        bA = ComputeEffectiveWidth(g.bc, g.dc, g.t, sigmaC, kFlangeBucklingFactor, kSteelModulus);
        current = ComputePitchSection(bA, bB, g.h, g.s, web.wB1, web.wB2, web.wA);
        // With the axis nearer flange A, the tension flange reaches sigmaRef first and the
        // compressed flange carries only sigmaRef * zA / zB: 20 and 25 mm give 0.8 sigmaRef. A
        // lower stress widens the effective flange and moves the axis again, hence the repetition.
        // At the round limit this step is skipped, so that the web step can return.
        if (current.zA <= current.zB && flangeRound < kSectionIterationLimit) {
            const double sigmaNew = checkedDiv(sigmaRef * current.zA, current.zB);
            const double change = checkedDiv(std::fabs(sigmaNew - sigmaC), sigmaNew);
            sigmaC = sigmaNew;
            if (change > kSectionTolerance)
                continue;
        }
        // Web step, repeated while the neutral axis moves and stays nearer flange
        // B; otherwise back to the flange step with the web pieces just found.
        for (int webRound = 0;; ++webRound) {
            const double sum = current.zA + current.zB;
            // Length of web in compression. Only its effective width bw counts: a third beside
            // flange A, two thirds beside the neutral axis, where it joins the tension piece wB1.
            const double sc = checkedDiv(g.s * current.zA, sum);
            web.wB1 = checkedDiv(g.s * current.zB, sum);
            const double bw = ComputeEffectiveWidth(sc, 0, g.t, sigmaC, kWebBucklingFactor, kSteelModulus);
            web.wA = bw / 3;
            web.wB2 = 2 * bw / 3;
            const PitchSection next = ComputePitchSection(bA, bB, g.h, g.s, web.wB1, web.wB2, web.wA);
            const double change = checkedDiv(std::fabs(next.zA - current.zA), next.zA);
            if (change <= kSectionTolerance || webRound >= kSectionIterationLimit ||
                flangeRound >= kSectionIterationLimit)
                return next;
            if (next.zA > next.zB) {
                current = next;
                continue;
            }
            sigmaC = checkedDiv(sigmaRef * next.zA, next.zB);
            break;
        }
    }
}

// The smaller of the two edge moments of a section at stress sigma; the one
// over zA on equality.
double edgeMoment(const PitchSection& sec, double sigma)
{
    // At equal stress the edge farther from the neutral axis gives the smaller moment, so it
    // governs.
    const double mA = checkedDiv(sec.inertia * sigma, sec.zA);
    const double mB = checkedDiv(sec.inertia * sigma, sec.zB);
    return mB < mA ? mB : mA;
}

}  // namespace

PitchSection ComputePitchSection(double fA, double fB, double h, double s, double wB1, double wB2, double wA)
{
    // Sine of the web's slope, which turns lengths along the web into heights. m and n are the
    // distances of the web pieces' centroids from flanges B and A; the factors 2 stand for the two
    // webs of a pitch. zA and zB add up to h.
    const double c = checkedDiv(h, s);
    const double W = wB1 + wB2;
    PitchSection r;
    r.area = fA + fB + 2 * (W + wA);
    const double m = W * c / 2;
    const double n = wA * c / 2;
    r.zA = checkedDiv(2 * W * (h - m) + fB * h + 2 * n * wA, r.area);
    r.zB = checkedDiv(2 * W * m + fA * h + 2 * (h - n) * wA, r.area);
    // The last term is the webs' own inertia, w³c²/12 for each piece, taken twice. The flanges
    // count only through their distance from the axis.
    r.inertia = checked(fA * r.zA * r.zA + fB * r.zB * r.zB + 2 * W * (r.zB - m) * (r.zB - m) +
                        2 * wA * (r.zA - n) * (r.zA - n) + c * c * (W * W * W + wA * wA * wA) / 6);
    return r;
}

double ComputeEffectiveWidth(double b, double d, double t, double sigma, double k, double E)
{
    const double lambda = kSlendernessFactor * checkedDiv(b, t) * checkedSqrt(checkedDiv(sigma, E * k));
    if (lambda > kSlendernessLimit) {
        const double reduced = checkedDiv(b * (1 - checkedDiv(kEffectiveWidthTerm, lambda)), lambda);
        // The dead part d is not taken off the reduced width; the smaller value counts. For b = 63
        // and d = 30, a reduced width of 40 gives 33, one of 28 gives 28.
        return b - d < reduced ? b - d : reduced;
    }
    return b - d;
}

void ComputeSheetProperties(SheetSectionValues& values, double height, double t, double fy, double bs,
                            double gamma)
{
    const SheetProfile& profile = height == 45 ? profile45 : profile93;
    const double h = profile.height;
    const double p = profile.pitch;
    const double e = (p - profile.narrowFlange - profile.wideFlange) / 2;
    const double s = std::sqrt(e * e + h * h);
    const double alpha = std::atan(h / e);

    for (int pass = 1; pass <= 2; ++pass) {
        const bool narrowCompressed = pass == 1;
        const PassGeometry g{h, s, narrowCompressed ? profile.narrowFlange : profile.wideFlange,
                             narrowCompressed ? 0.0 : profile.wideFlangeDeadPart,
                             narrowCompressed ? profile.wideFlange : profile.narrowFlange, t};
        // Only the wide flange is reduced in tension: its 63 mm in profile 45 count as 51 for the
        // resistance and 33 for the stiffness.
        const double reductionResistance = narrowCompressed ? profile.tensionReductionResistance : 0.0;
        const double reductionStiffness = narrowCompressed ? profile.tensionReductionStiffness : 0.0;
        const int base = narrowCompressed ? 0 : 4;

        // Resistance at the yield strength.
        WebPieces web = WebPieces::full(s);
        const PitchSection atYield = effectiveSection(g, fy, reductionResistance, web);
        const double resistance = edgeMoment(atYield, fy);
        // N·mm per mm of width times 0.001 is kNm/m; below, mm⁴ per mm times 0.1 is 10^4 mm^4/m.
        values[base + 1] = checked(0.001 * t * resistance / p);
        values[base + 2] = checkedDiv(values[base + 1], gamma);
        values[base + 3] = checked(0.1 * t * atYield.inertia / p);

        if (narrowCompressed) {
            // Web crippling at the prop rail and web shear.
            const double rb = checkedDiv(bs, 100 * t);
            double cb;
            // The branches meet at their bounds: cb is 2 at bs = 100 t and 3.6 at 500 t. For bs =
            // 100 and t = 0.63, rb = 1.587 and cb = 2.435.
            if (bs <= 100 * t)
                cb = 1 + rb;
            else if (bs <= 500 * t)
                cb = 1.1 + rb - 0.1 * rb * rb;
            else
                cb = 3.6;
            const double angleTerm = 2 * alpha / kPi;
            const double R = t * t * cb * fy * (2.4 + angleTerm * angleTerm) * (4.3 - 765 * fy / kSteelModulus) *
                             (1 - 0.1 * checkedSqrt(checkedDiv(profile.cornerRadius, t)));
            const double ratio = t * kPi / s;
            const double tauCr = ratio * ratio * kShearBucklingFactor / kPlateFactor * kSteelModulus;
            const double lambdaW = checkedSqrt(checkedDiv(fy, tauCr));
            double fbv;
            // The first three branches join without a step, at 0.6 fy and about 0.426 fy; beyond a
            // slenderness of 5 the shear strength drops to 0, and slots 11 and 12 with it.
            if (lambdaW <= 0.92308)
                fbv = 0.6 * fy;
            else if (lambdaW <= 1.59217)
                fbv = (0.84 - 0.26 * lambdaW) * fy;
            else if (lambdaW <= 5)
                fbv = 1.08 * fy / (lambdaW * lambdaW);
            else
                fbv = 0;
            const double V = fbv * s * t;
            values[9] = checked(2 * R / p);
            values[10] = checkedDiv(values[9], gamma);
            values[11] = checked(2 * V / p);
            values[12] = checkedDiv(values[11], gamma);
        }

        // Stiffness at the service stress: secant search for the stress whose
        // moment is the resistance over gamma.
        const double target = checkedDiv(resistance, gamma);
        // The secant needs two points: the yield result serves as the first and fy / gamma as the
        // second, so gamma must differ from 1. The first moment belongs to the section with the
        // resistance reduction; it only steers the first step, since each later moment uses the
        // stiffness reduction.
        double sigmaPrev = fy;
        double momentPrev = resistance;
        double sigma = checkedDiv(fy, gamma);
        web = WebPieces::full(s);
        for (int round = 0;; ++round) {
            const PitchSection section = effectiveSection(g, sigma, reductionStiffness, web);
            const double moment = edgeMoment(section, sigma);
            const bool found = checkedDiv(std::fabs(moment - target), moment) <= kSectionTolerance;
            // At the round limit the latest section is taken as the result instead of an error.
            if (found || round >= kSectionIterationLimit) {
                values[base + 4] = checked(0.1 * t * section.inertia / p);
                break;
            }
            const double sigmaNew =
                sigma + checkedDiv((target - moment) * (sigmaPrev - sigma), momentPrev - moment);
            sigmaPrev = sigma;
            momentPrev = moment;
            sigma = checked(sigmaNew);
        }
    }
}

SheetSectionValues CastingSheetValues(short sheetProfile, double nominalThickness, double fy, double railWidth,
                                      double gamma)
{
    SheetSectionValues values{};
    // The thickness must match a listed one exactly; any other gives t = 0, for which b / t does
    // not exist. Slots 0, 13 and 14 keep the 0 set above.
    ComputeSheetProperties(values, sheetProfileConstants(sheetProfile).height, sheetCoreThickness(nominalThickness), fy,
                           railWidth, gamma);
    return values;
}

double SheetArea(short sheetProfile, double coreThickness)
{
    const SheetProfile& p = sheetProfileConstants(sheetProfile);
    // The area grows in proportion to the core thickness: profile 45 at 0.83 mm has 0.83 · 1178 /
    // 0.9 = 1086 mm²/m.
    return coreThickness * p.areaTerm / p.areaCore;
}

}  // namespace calc
