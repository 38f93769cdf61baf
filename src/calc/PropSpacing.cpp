/*
 * Finds how far apart the sheet's supports may stand during casting, then how many props each span
 * needs. ComputeCastingProps fetches the sheet's design values once and, span by span, asks
 * ComputePropSpacing about one, two and then three or more sheet spans, stopping at the first
 * arrangement that fits. The limits are worked out in kN and metres and returned in mm. A
 * plat::RuntimeError gives up only the span it arises in, unless the sheet values themselves fail,
 * which leaves every span at NoSpacing.
 */
#include "calc/PropSpacing.h"

#include "calc/DesignConstants.h"
#include "calc/SheetProfile.h"
#include "platform/locale/Format.h"
#include "platform/RuntimeError.h"

namespace calc {

using plat::checked;
using plat::checkedDiv;
using plat::checkedSqrt;

double MinOfSeven(double a, double b, double c, double d, double e, double f, double g)
{
    double smallest = a;
    for (double v : {b, c, d, e, f, g})
        if (v < smallest)
            smallest = v;
    return smallest;
}

double CubeRoot(double x)
{
    return plat::checkedExp(plat::checkedLog(x) / 3);
}

namespace {

// Positive root L of q L^2 / c + 2 P L / c = M in its closed form.
double momentLimit(double q, double P, double c, double M)
{
    const double pq = checkedDiv(P, q);
    return checkedSqrt(pq * pq + checkedDiv(c * M, q)) - pq;
}

}  // namespace

double ComputePropSpacing(const SheetSectionValues& values, double ribVoidDepth, double a, double h, short K)
{
    const double q = (h - ribVoidDepth) * kConcreteLoadPerMm + kCastingExtraLoad;
    if (K < 1)
        return 0;
    const double S2 = values[2], S4 = values[4], S6 = values[6], S8 = values[8], S10 = values[10];
    double L1, L2, L3, L4, L5, L6, L7;
    if (K == 1) {
        L1 = checkedDiv(S10 - 4, q);
        L2 = momentLimit(q, 2, 8, S2);
        // One sheet span has no inner support, so no support moment S6 limits it; 10000 m keeps
        // these four out of the minimum.
        L3 = CubeRoot(checkedDiv(checkedDiv(161.28 * S4, q), a));
        L4 = L5 = L6 = L7 = 10000;
    } else {
        // Stiffness for the deflection of a continuous sheet, two parts S4 to one part S8: 30 and
        // 24 give 28.
        const double Ieff = (2 * S4 + S8) / 3;
        const double r = checkedDiv(S6, S10);
        if (K == 2) {
            L1 = 0.8 * checkedDiv(S10 - 2, q);
            L2 = 1.3333 * checkedDiv(S10 - 4, q);
            L3 = momentLimit(q, 2.9243, 14.29, S2);
            const double X = 1.25 * r + checkedDiv(0.192, q);
            L4 = 4 * (checkedSqrt(X * X + (0.65 - checkedDiv(0.77, S10)) * checkedDiv(S6, q)) - X);
            L5 = 5 * (checkedSqrt(r * r + (0.416 - checkedDiv(0.64, S10)) * checkedDiv(S6, q)) - r);
            L6 = momentLimit(q, 0.768, 8, S6);
            L7 = CubeRoot(checkedDiv(checkedDiv(388.5 * Ieff, q), a));
        } else {
            L1 = 0.9091 * checkedDiv(S10 - 2, q);
            L2 = 1.25 * checkedDiv(S10 - 4, q);
            L3 = momentLimit(q, 2.5588, 12.5, S2);
            const double X = 5.5 * r + checkedDiv(1, q);
            L4 = checkedSqrt(X * X + (13 - checkedDiv(14, S10)) * checkedDiv(S6, q)) - X;
            L5 = 5 * (checkedSqrt(r * r + checkedDiv(0.4727 * S6 - 0.7273 * r, q)) - r);
            L6 = momentLimit(q, 1, 10, S6);
            L7 = CubeRoot(checkedDiv(checkedDiv(305.13 * Ieff, q), a));
        }
    }
    // A limit can be negative, as L2 is for K = 3 when S10 is below 4, and is returned as it is;
    // callers must test for it.
    return checked(1000 * MinOfSeven(L1, L2, L3, L4, L5, L6, L7));
}

CastingProps ComputeCastingProps(const DesignInputs& in)
{
    // Props that cannot be drawn (the sheet's values or a spacing that cannot
    // be computed, a prop count that does not fit, a spacing that rounds to
    // 0 mm) leave the span as one that no spacing carries.
    CastingProps out;
    SheetSectionValues values{};
    try {
        values = CastingSheetValues(in.sheetProfile, in.nominalSheetThickness, in.sheetYieldStrength,
                                    in.propRailWidth, in.propSafetyFactor);
    } catch (const plat::RuntimeError&) {
        return out;
    }
    const double ribVoid = ribVoidDepth(in.sheetProfile);
    const double a = in.propDeflectionRatio;
    for (int i = 0; i < in.spanCount && i < kMaxSpans; ++i) {
        const double L = in.spans[i].length;
        const double h = in.spans[i].slabThickness;
        SpanProps& span = out.spans[i];
        try {
            if (ComputePropSpacing(values, ribVoid, a, h, 1) >= L) {
                span = {SpanProps::Kind::Spacing, L, 0};
                continue;
            }
            // One prop at mid-span makes two bays, so twice the two-span spacing has to reach L.
            if (2 * ComputePropSpacing(values, ribVoid, a, h, 2) >= L) {
                span = {SpanProps::Kind::Spacing, L / 2, 1};
                continue;
            }
            const double a3 = ComputePropSpacing(values, ribVoid, a, h, 3);
            if (!(a3 > 0)) {
                span.kind = SpanProps::Kind::NoSpacing;
                continue;
            }
            // Rounds to the nearest count, then corrects a rounding down. With a3 = 1500, L = 5000
            // gives 2.33, so m = 2; its three bays leave rest = 500, count becomes 3 and the bays
            // 1250 mm. L = 5600 gives 2.73, so m = 3, rest = -400 and count stays 3, with bays of
            // 1400 mm.
            const short m = plat::toInt16(plat::roundHalfEven(checkedDiv(L, a3) - 1));
            const double rest = L - (m + 1) * a3;
            short count = (rest > 0 && rest <= a3 / 2) ? static_cast<short>(m + 1) : m;
            // A single prop was ruled out above, and a3 holds for three or more bays.
            if (count < 2)
                count = 2;
            const double spacing = L / (count + 1);
            if (spacing < 0.5)
                span.kind = SpanProps::Kind::NoSpacing;
            else
                span = {SpanProps::Kind::Spacing, spacing, count};
        } catch (const plat::RuntimeError&) {
            span = SpanProps{};
        }
    }
    return out;
}

}  // namespace calc
