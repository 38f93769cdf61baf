/*
 * Computes the resistances and admissible spans of each span under bending, deflection, shear,
 * bond and fire, first as simply supported (pass 0), then with the support bars (pass 1). The
 * steps hand their values on through the record members of the object, so their order within a
 * span is fixed, and the spans must run from left to right because support reactions and message
 * flags build up from one to the next. Each pass ends in chartValues, which sets the governing
 * spans that spanStatus compares with the span length. A value that cannot be computed is thrown
 * as a RuntimeError and ends the run with a message that names the span.
 */
#include "calc/DesignCalculation.h"

#include "calc/DesignConstants.h"
#include "calc/SheetProfile.h"
#include "calc/SheetSection.h"
#include "platform/RuntimeError.h"
#include "platform/locale/Format.h"

#include <algorithm>
#include <cmath>

namespace calc {

using plat::checked;
using plat::checkedDiv;
using plat::checkedLog;
using plat::checkedPow;
using plat::checkedSqrt;

namespace {

// Base anchorage length of bars of diameter phi plus an extra length.
double anchorage(double phi, double fsd, double gammaC, double fck, double extra)
{
    // The bar area over the bar diameter makes the base length grow in proportion to phi: a bar
    // twice as thick needs twice the length. The extra length is added as it is. A phi of zero
    // would divide by zero, so callers come here only with bars present.
    const double half = phi / 2;
    return checked(checkedDiv(half * half * kPiAnchorage * fsd * gammaC,
                              checkedPow(fck, kAnchorageExponent) * phi * kBondStrengthPi * kTensileStrengthFactor) +
                   extra);
}

// The span increase factor of a span whose end moments add to its capacity.
double continuityRoot(double moment, double span, double load)
{
    // The moment is in kNm/m, the span in mm and the load in kN/m². A moment of 10 on 4000 mm
    // under 10 kN/m² gives √(40 / 160 + 1) = 1.118; a moment of zero gives exactly 1.
    const double spanM = 1e-3 * span;
    return checkedSqrt(checkedDiv(4 * moment, spanM * spanM * load) + 1);
}

// The hogging moment of support bars in fire. When the compression zone in fire
// reaches past the bars, their lever arm and so the moment come out below zero:
// the bars then carry nothing in that fire class, and the span stays as long as
// the simply supported one instead of getting shorter for more bars.
double supportMomentInFire(double moment) { return std::max(0.0, moment); }

// The hogging resistance of support bars. With so many bars that their
// μ = ω (1 − 0.59 ω) turns below zero (ω past 1 / 0.59; past 2 in the far
// support's ω (1 − 0.5 ω)) the resistance comes out below zero: the bars then
// add nothing, so the spans stay as long as the simply supported ones and no
// moment takes from or adds to the support reactions.
double hoggingResistance(double moment) { return std::max(0.0, moment); }

// Runs `classStep` for the fire classes 0 to 3 (30 to 120 min). Only the
// span's own class reaches the chart: a value that cannot be computed in any
// other class leaves that class's records as far as they came and stops
// nothing.
template <class Step>
void forEachFireClass(short ownClass, Step&& classStep)
{
    // For a 60 min span (class 1) an error at 90 min is swallowed and 120 min still runs, while an
    // error at 60 min leaves the loop at once, so the two later classes are then not run.
    for (int f = 0; f < 4; ++f) {
        try {
            classStep(f);
        } catch (const plat::RuntimeError&) {
            if (f == ownClass)
                throw;
        }
    }
}

// A stiffness, resistance or admissible span of a span. One that comes out
// at zero or below means nothing: the span cannot be calculated.
double positive(double x)
{
    // Written as a negated comparison so that a NaN is refused too; x <= 0 would let it through.
    if (!(x > 0))
        throw plat::RuntimeError(plat::RuntimeError::InvalidCall);
    return x;
}

// The ω of a span section. Past the top of μ = ω (1 − 0.59 ω) more bars would
// give a smaller resistance: such a section cannot be calculated.
double usefulOmega(double omega)
{
    // The curve peaks at ω = 1 / 1.18, about 0.85, where μ is about 0.42. A section exactly at the
    // limit still passes.
    if (omega > kLargestUsefulOmega)
        throw plat::RuntimeError(plat::RuntimeError::InvalidCall);
    return omega;
}

// Message 1063 for a span (1-based) whose values cannot be computed.
DesignMessage cannotCalculate(const TextSource& texts, int spanNumber)
{
    return spanMessage(texts, kCannotCalculateText, spanNumber);
}

}  // namespace

FireClassTables FireClassTables::standard()
{
    FireClassTables t;
    // The columns a, b and c describe the compression area at a support as a function of its depth
    // y. The zeros in c mark the classes fitted with y² alone (60 and 120 min), which
    // fireCompressionDepth has to solve by another formula, since the quadratic one divides by 2c.
    t.compressionFitA = {-3108.1, 122.92, -2084.92, -3007.86};
    t.compressionFitB = {453.94, 9.19, 23.89, 5.96};
    t.compressionFitC = {6.56, 0, 6.91, 0};
    t.centroidFactor = {0.58, 0.59, 0.60, 0.61};
    t.centroidOffset = {-1.0, 0.8, 3.0, 4.8};
    t.sheetStrengthFactor = {0.28125, 0.09375, 0, 0};
    t.spanBarStrengthFactor = {0.996, 0.785, 0.63, 0.418};
    return t;
}

double DesignResult::chartValue(int pass, int criterion, int span, int side) const
{
    // Gives 0 when no step was recorded there, as for the second side of an end span or for spans
    // that a stopped run did not reach.
    const std::optional<ChartStep>& step = spans[span].chart[SpanShown::chartSlot(pass, side)];
    return step ? step->admissible(pass, criterion) : 0;
}

DesignResult DesignCalculation::CalculateAllSpans(const DesignFields& fields, const TextSource& texts)
{
    DesignInputs inputs;
    // When a field cannot be converted, no calculation starts: the returned records are still
    // those of the run before, and the message names span 1 whichever field failed. The span count
    // is clamped because it comes from the fields as they were given.
    try {
        inputs = ConvertDesignInputs(fields);
    } catch (const ConversionError&) {
        DesignResult failed;
        failed.records = *this;
        failed.spanCount = std::clamp<int>(fields.spanCount, 1, kMaxSpans);
        failed.messages.push_back({cannotCalculate(texts, 1), true});
        return failed;
    }
    return CalculateAllSpans(inputs, texts);
}

DesignResult DesignCalculation::CalculateAllSpans(const DesignInputs& inputs, const TextSource& texts)
{
    inputs_ = inputs;
    n_ = std::clamp<int>(inputs.spanCount, 1, kMaxSpans);
    out_ = DesignResult{};
    out_.spanCount = n_;
    // Tells the handler below which span to name. An error in reset is reported for span 1, one in
    // runSummary for the last span, where the loop left it.
    int current = 0;
    try {
        reset();
        for (int i = 0; i < n_; ++i) {
            current = i;
            // Support i is first judged in span i + 1, or in span 0 for support 0, so its flag is
            // cleared in time. The flag that span 0 set for support 0 survives until span 1 meets
            // the same support.
            flags.ratioWarned[i] = 0;
            // Only a span with a neighbour on both ends has two sides to work through: of four
            // spans the second and third, of two spans none.
            const int innerSpan = (i > 0 && i < n_ - 1) ? 1 : 0;
            spanInputs(i);
            bendingAndDeflection(i);
            shearAndBond(i);
            fireSimplySupported(i);
            double simpleShearSpan = 0;
            for (int pass = 0; pass <= 1; ++pass) {
                // Lives through both sides of a pass, because side 1 needs the ratio and moment
                // that side 0 left here.
                SideValues sides;
                for (int side = 0; side <= innerSpan; ++side) {
                    if (pass == 0) {
                        section.supportBarArea[i] = 0;
                    } else {
                        supportStep(i, side, sides, texts);
                        // Must follow supportStep, which sets the bar area of this side and, on
                        // side 0, puts the fire moments of the far support into the sums that are
                        // added to here.
                        fireWithSupportBars(i, side);
                    }
                    chartValues(i, pass, side, simpleShearSpan);
                }
            }
            spanStatus(i);
        }
        runSummary(texts);
    } catch (const plat::RuntimeError&) {
        // The summary may already exist when the error comes from runSummary. Without it the
        // result reads as a run that did not reach its end.
        out_.summary.reset();
        message(cannotCalculate(texts, current + 1), true);
    }
    out_.records = *this;
    return std::move(out_);
}

void DesignCalculation::reset()
{
    // Clears what the run adds up or tests before writing it. All other records keep the values of
    // the run before until they are overwritten, so the slots of spans beyond the span count can
    // still hold old numbers.
    for (int k = 0; k < 5; ++k)
        results.supportReactions[k] = 0;
    fireTables = FireClassTables::standard();
    for (int i = 0; i < 4; ++i) {
        checks.supportMomentSum[i] = 0;
        for (int f = 0; f < 4; ++f)
            fire.fireSupportMomentSum[fireIndex(i, f)] = 0;
    }
    flags.omegaWarned = {0, 0, 0};
    flags.supportRatioExceeded = false;

    const DesignInputs& in = inputs_;
    run.deadLoadFactor = in.deadLoadFactor;
    run.liveLoadFactor = in.liveLoadFactor;
    run.finalCreep = in.finalCreep;
    run.finalShrinkage = in.finalShrinkage;
    run.concretePartialFactor = in.concretePartialFactor;
    coreThickness = calculationCoreThickness(in.nominalSheetThickness, 0);
}

void DesignCalculation::spanInputs(int i)
{
    const DesignInputs& in = inputs_;
    const SpanInputs& s = in.spans[i];
    const SheetProfile& p = sheetProfileConstants(in.sheetProfile);

    // Position 0 becomes −1, no fire requirement; position 3 becomes class 2, 90 min.
    section.fireClass[i] = static_cast<short>(s.fireTimePosition - 1);
    const double L = s.length;
    results.spanLength[i] = L;
    // The starting guess of the iteration in bendingAndDeflection, which replaces it with the
    // admissible span.
    checks.deflectionSpan[i] = L;
    out_.spans[i].length = L;
    if (in.bondLengthsGiven)
        section.givenBondLength[i] = s.bondLength;

    results.sheetArea[i] = checked(SheetArea(in.sheetProfile, coreThickness));

    section.sheetDesignStrength[i] = checked(in.sheetYieldStrength / kGammaAp);
    section.reinforcementDesignStrength[i] = checkedDiv(in.barYieldStrength, in.barPartialFactor);
    section.concreteDesignStrength[i] = checkedDiv(in.concreteStrength, in.concretePartialFactor);

    const double h = s.slabThickness;
    section.equivalentThickness[i] = checked(h - p.thicknessDeduction);
    section.spanBarDepth[i] = checked(h - in.barDistance);
    section.stripWidth[i] = in.stripWidth;

    section.deflectionLimitRatio[i] = s.deflectionLimitRatio;
    section.liveLoad[i] = s.liveLoad;
    section.screedLoad[i] = checked(s.screedThickness * kConcreteLoadPerMm);
    section.longTermShare[i] = checked(s.longTermSharePercent / 100);
    // The concrete weighs in with the equivalent thickness, not the full one. For profiles with
    // selfWeightByThickness the sheet weight holds at the reference thickness and is scaled to the
    // nominal one; for the others it is taken as given.
    section.selfWeight[i] = checked(section.equivalentThickness[i] * kConcreteWeight / 1000 +
                                    (p.selfWeightByThickness
                                         ? in.nominalSheetThickness * p.sheetWeight / kReferenceSheetThickness
                                         : p.sheetWeight));
    const double g = section.selfWeight[i];
    const double gs = section.screedLoad[i];
    const double q = section.liveLoad[i];
    // With g + gs = 4, q = 2, the factors 1.35 and 1.5 and a long-term share of 0.3, the design
    // load is 5.4 + 3 = 8.4 kN/m². The quasi-permanent ratio below is then 4.6 / 6 = 0.77 and the
    // service ratio 6 / 8.4 = 0.71.
    section.designLoad[i] = checked((g + gs) * run.deadLoadFactor + run.liveLoadFactor * q);
    section.spanBarArea[i] = s.spanBarArea;

    checks.quasiPermanentRatio[i] = checkedDiv(g + gs + section.longTermShare[i] * q, g + q + gs);
    checks.serviceLoadRatio[i] = checkedDiv(g + q + gs, section.designLoad[i]);

    // A diameter given without a bar area counts as no bars, which also skips the anchorage step.
    section.spanBarDiameter[i] = s.spanBarArea > 0 ? s.spanBarDiameter : 0;
    section.supportBarArea[i] = 0;
    const double phi = section.spanBarDiameter[i];
    if (phi > 0) {
        checks.spanBarAnchorage[i] = anchorage(phi, section.reinforcementDesignStrength[i],
                                               in.concretePartialFactor, in.concreteStrength,
                                               section.equivalentThickness[i]);
        out_.spans[i].spanBarAnchorage = Anchorage{true, checks.spanBarAnchorage[i]};
    } else {
        out_.spans[i].spanBarAnchorage = Anchorage{};
        checks.spanBarAnchorage[i] = 0;
    }
}

void DesignCalculation::bendingAndDeflection(int i)
{
    const DesignInputs& in = inputs_;
    const SheetProfile& p = sheetProfileConstants(in.sheetProfile);
    const double Ap = results.sheetArea[i];
    const double fyd = section.sheetDesignStrength[i];
    const double As = section.spanBarArea[i];
    const double fsd = section.reinforcementDesignStrength[i];
    const double fcd = section.concreteDesignStrength[i];
    const double b = section.stripWidth[i];
    const double heq = section.equivalentThickness[i];
    const double ds = section.spanBarDepth[i];
    const double h = in.spans[i].slabThickness;
    const double pd = section.designLoad[i];
    const double a = section.deflectionLimitRatio[i];
    const double rs = checks.serviceLoadRatio[i];
    const double rqp = checks.quasiPermanentRatio[i];
    const double t = in.nominalSheetThickness;
    const double fyp = in.sheetYieldStrength;
    const double fck = in.concreteStrength;

    // Section and bending resistance.
    const double thinSlabFactor = h < p.thinSlabLimit ? p.thinSlabFactor : 1.0;
    const double Fp = thinSlabFactor * fyd * Ap;
    const double sheetOmega = checkedDiv(Fp, b * heq * fcd);
    // Sheet and bars each enter with their force over their own depth, heq or ds. Without span
    // bars the second term is zero.
    const double omega = usefulOmega(sheetOmega + checkedDiv(As * fsd, b * ds * fcd));
    checks.spanOmega[i] = omega;
    checks.sheetOmega[i] = sheetOmega;
    // The mean of the two depths weighted by force: a sheet force of 350 at 130 mm and a bar force
    // of 150 at 120 mm give 63500 / 500 = 127 mm. Without bars it is heq.
    const double d = checkedDiv(heq * Ap * fyd + ds * As * fsd, As * fsd + fyd * Ap);
    section.effectiveDepth[i] = d;
    const double mu = omega * (1 - kStressBlockLever * omega);
    checks.relativeMoment[i] = mu;
    // Only the depth is turned into metres, since N/mm² times mm is already kN/m. For fcd = 16.67,
    // μ = 0.1, b = 1000 and d = 127 the result is 26.9 kNm/m.
    results.momentResistance[i] = positive(checked(fcd * mu * b * (d / 1000) * (d / 1000)));
    checks.sheetMomentShare[i] = checkedDiv(fyd * Ap * heq, fyd * Ap * heq + As * fsd * ds);

    // Stiffness.
    const double fm = checkedDiv(As * fsd + fyd * Ap, As + Ap);
    // The factor by which creep and shrinkage divide the stiffness further down. The first term is
    // the share of shrinkage, the second that of creep; with both at zero the factor is exactly 1.
    const double Klt =
        checkedDiv(checkedDiv(1e-3 * run.finalShrinkage * kSteelModulus, rs), fm) * (1 - kStressBlockDepth * omega) +
        (run.finalCreep * rqp * kStressBlockDepth * omega + 1);
    checks.longTermFactor[i] = Klt;
    const double C = 1e-9 * heq * heq * heq * b * (kConcreteModulusFactor * checkedLog(fck)) / 12;
    const double steel = heq * heq * Ap + ds * ds * As;
    // The steel is taken at half its depth, and (heq / 2)² gives the quarter. The 1e-9 turns N mm²
    // into kNm².
    const double S = 1e-9 * kSteelModulus * steel / 4;
    checks.uncrackedStiffness[i] = positive(checked(S + C));
    checks.crackedStiffness[i] = positive(
        checked(1e-9 * kSteelModulus * steel * (1 - kStressBlockDepth * omega) * (1 - kCrackedLeverArm * omega)));
    // The mean of the cracked and uncracked stiffness, lowered by the long-term factor, plus a
    // term of the profile itself, which is scaled by sheet thickness and yield strength and is not
    // lowered.
    results.bendingStiffness[i] = positive(checked(
        (checks.crackedStiffness[i] + checks.uncrackedStiffness[i]) * checkedDiv(1, Klt) * 0.5 +
        p.stiffnessTerm * (t / kReferenceSheetThickness) * (fyp / kReferenceYieldStrength)));
    const double dm = d / 1000;
    checks.relativeStiffness[i] = checkedDiv(results.bendingStiffness[i], fcd * b * dm * dm * dm);

    // Admissible spans under bending and deflection: damped fixed-point iteration.
    double Lk = checks.deflectionSpan[i];
    // The deflection span falls with the square of the guess Lk, so putting it straight back in
    // would run away: towards a solution of 4000, a guess of 5000 gives 2560, and that would give
    // 9766. Averaging guess and result gives 3780, then about 4130, and closes in.
    for (int step = 0;; ++step) {
        // The span at which pd L² / 8 reaches the bending resistance. It does not depend on Lk and
        // is the same in each step: with the section above and pd = 8.4 it is 127 × √(8 × 0.1 ×
        // 1000 × 16.67 / 8.4), about 5060 mm.
        const double LM = d * checkedSqrt(checkedDiv(8 * mu * b * fcd, pd));
        const double ratio = checkedDiv(Lk, LM);
        const double m = ratio * ratio;
        const double Ldelta = checkedDiv(d * kDeflectionCoefficient * checks.relativeStiffness[i], m * a * rs * mu);
        const double next = (Lk + Ldelta) / 2;
        checks.bendingSpan[i] = positive(checked(LM));
        checks.momentUtilisation[i] = checked(m);
        checks.deflectionSpan[i] = positive(checked(Ldelta));
        // The difference tested is half the gap between guess and result, so the two may still lie
        // twice the tolerance apart. The span kept is Ldelta, not the average.
        if (std::fabs(next - Ldelta) <= kDeflectionTolerance)
            break;
        // A guess that has not settled by the limit makes the span one that cannot be calculated,
        // instead of looping on.
        if (step >= kDeflectionIterationLimit)
            throw plat::RuntimeError(plat::RuntimeError::Overflow);
        Lk = next;
    }
}

void DesignCalculation::shearAndBond(int i)
{
    const DesignInputs& in = inputs_;
    const SheetProfile& p = sheetProfileConstants(in.sheetProfile);
    const double Ap = results.sheetArea[i];
    const double As = section.spanBarArea[i];
    const double b = section.stripWidth[i];
    const double heq = section.equivalentThickness[i];
    const double d = section.effectiveDepth[i];
    const double pd = section.designLoad[i];
    const double fck = in.concreteStrength;

    // Vertical shear.
    const double bw = p.webWidthShare * b;
    // Only the web width of the ribs counts for shear. The steel ratio is capped, so more steel
    // than that adds no shear resistance.
    double rho = checkedDiv(As + Ap, d * bw);
    if (rho > kShearRhoLimit)
        rho = kShearRhoLimit;
    const double k = kShearSizeBase - heq / 1000;
    const double fctk = kTensileStrengthFactor * checkedPow(fck, kShearExponent);
    results.shearResistance[i] = positive(checkedDiv(
        fctk * d * (kShearStrengthFactor * k * (kShearRhoBase + kShearRhoFactor * rho) * bw), in.concretePartialFactor));
    // Half the load on the span equals the resistance here: 42000 N/m under 8.4 kN/m² gives 42000
    // / 4.2 = 10000 mm.
    checks.shearSpan[i] = positive(checkedDiv(results.shearResistance[i], pd * 0.5));

    // Bond.
    const double v = p.bondBase * 4 * kBondReferenceCore * section.sheetDesignStrength[i] * 0.001;
    const double F = (coreThickness / kBondReferenceCore) * 8 * v * (in.sheetYieldStrength / kReferenceYieldStrength);
    // The bond between sheet and concrete answers only for the sheet's part of the moment, so span
    // bars lengthen the bond span by lowering this share.
    const double D = pd * in.bondFactor * checks.sheetMomentShare[i];
    const double shortening = 1 - kStressBlockLever * checks.sheetOmega[i];
    // A given bond length enters under a root: one four times as long doubles the admissible span.
    // With the fixed length the span follows directly, without a root.
    if (in.bondLengthsGiven)
        results.bondLimitedSpan[i] =
            positive(checkedSqrt(checkedDiv(F * section.givenBondLength[i] * heq * shortening, D)));
    else
        results.bondLimitedSpan[i] = positive(checkedDiv(F * kBondShearLength * heq * shortening, D));
}

void DesignCalculation::fireSimplySupported(int i)
{
    const DesignInputs& in = inputs_;
    // Only the slot of class 0 is written here; chartValues does not read it for such a span but
    // takes the span length itself.
    if (section.fireClass[i] < 0) {
        fire.fireSpan[fireIndex(i, 0)] = results.spanLength[i];
        return;
    }
    const SheetProfile& p = sheetProfileConstants(in.sheetProfile);
    const double h = in.spans[i].slabThickness;
    const double Ap = results.sheetArea[i];
    const double As = section.spanBarArea[i];
    const double b = section.stripWidth[i];
    const double heq = section.equivalentThickness[i];
    forEachFireClass(section.fireClass[i], [&](int f) {
        const int x = fireIndex(i, f);
        // Overwrites the depth set by spanInputs with the one used in fire, so
        // bendingAndDeflection must have run before. The record holds the fire value from here on.
        section.spanBarDepth[i] = checked(h - kFireSpanBarDistance);
        const double ds = section.spanBarDepth[i];
        fire.fireLiveLoad[x] = in.spans[i].fireLiveLoad;
        fire.fireSheetStrength[x] = checked(in.sheetYieldStrength * fireTables.sheetStrengthFactor[f]);
        fire.fireSpanBarStrength[x] = checked(in.barYieldStrength * fireTables.spanBarStrengthFactor[f]);
        fire.fireSupportBarStrength[x] = in.barYieldStrength;
        fire.fireConcreteStrength[x] = checked(in.concreteStrength * kFireConcreteFactor);
        const double fs = fire.fireSheetStrength[x];
        const double fb = fire.fireSpanBarStrength[x];
        const double fc = fire.fireConcreteStrength[x];
        const double T = fs * Ap + fb * As;
        // From 90 min on the sheet strength factor is zero. Without span bars no tension force is
        // left: the depth is set to 0 instead of dividing by zero, and the fire span comes out as
        // 0.
        fire.fireEffectiveDepth[x] = checked(T != 0 ? checkedDiv(fs * Ap * heq + fb * As * ds, T) : 0);
        fire.fireDeadLoad[x] = checked(1e-3 * heq * kConcreteWeight +
                                       in.nominalSheetThickness * p.sheetWeight / kReferenceSheetThickness +
                                       section.screedLoad[i]);
        fire.fireTotalLoad[x] = checked(fire.fireLiveLoad[x] + fire.fireDeadLoad[x]);
        const double omega = checkedDiv(fs * Ap, b * heq * fc) + checkedDiv(fb * As, b * ds * fc);
        fire.fireOmega[x] = omega;
        fire.fireRelativeMoment[x] = checked(omega * (1 - kStressBlockLever * omega));
        const double root = checkedSqrt(checkedDiv(fire.fireRelativeMoment[x] * 8 * b * fc, fire.fireTotalLoad[x]));
        fire.fireSpan[x] = checked(root * fire.fireEffectiveDepth[x]);
    });
}

double DesignCalculation::fireCompressionDepth(int f, double area) const
{
    const double a = fireTables.compressionFitA[f];
    const double b = fireTables.compressionFitB[f];
    const double c = fireTables.compressionFitC[f];
    // Solves the area fit for the depth. The classes 1 and 3 use area = a + b y²: at 60 min an
    // area of 3798.92 gives √(3676 / 9.19) = 20 mm. The other two take the upper root of a + b y +
    // c y² = area.
    if (f == 1 || f == 3)
        return checkedSqrt(checkedDiv(area - a, b));
    return checkedDiv(checkedSqrt(b * b - 4 * c * (a - area)) - b, 2 * c);
}

void DesignCalculation::supportStep(int i, int side, SideValues& sv, const TextSource& texts)
{
    const DesignInputs& in = inputs_;
    const SheetProfile& p = sheetProfileConstants(in.sheetProfile);
    // Support k lies between the spans k and k + 1. Span 0 meets support 0, a later span meets
    // support i − 1 on side 0 and, if it is an inner one, support i on side 1.
    const int k = (i == 0) ? 0 : (side == 0 ? i - 1 : i);
    const double fsd = section.reinforcementDesignStrength[i];
    const double fcd = section.concreteDesignStrength[i];
    const double heq = section.equivalentThickness[i];
    const double L = results.spanLength[i];

    // Support bars.
    const double Ass = n_ == 1 ? 0 : in.supports[k].barArea;
    section.supportBarArea[i] = Ass;
    section.supportBarDiameter[i] = Ass > 0 ? in.supports[k].barDiameter : 0;
    const double phiS = section.supportBarDiameter[i];

    // Compression depth at the support.
    const double c1 = p.supportDepthC1;
    const double c2 = p.supportDepthC2;
    // The positive solution of x² + 2 c1 x = Ass c2 fsd / fcd. Without support bars it is 0.
    const double x = checkedSqrt(c1 * c1 + checkedDiv(Ass * c2 * fsd, fcd)) - c1;

    // Anchorage of the support bars.
    Anchorage supportAnchorage;
    if (phiS > 0) {
        // The extra length comes from the mean thickness of the two spans that meet at the
        // support. A single span never gets here, as its bar area and diameter are zero.
        const double thicknesses = (in.spans[k].slabThickness + in.spans[k + 1].slabThickness) / 2;
        checks.supportBarAnchorage[i] =
            anchorage(phiS, fsd, in.concretePartialFactor, in.concreteStrength, thicknesses - kSupportBarCover);
        supportAnchorage = {true, checks.supportBarAnchorage[i]};
    } else {
        checks.supportBarAnchorage[i] = 0;
    }
    SupportShown& shown = out_.spans[i].supports[side].emplace();
    shown.support = k;
    shown.anchorage = supportAnchorage;

    // Ductility, with the support bars at the depth barDepth.
    const double barDepth = heq + p.supportDepthOverEquivalent;
    const double omegaS = checkedDiv(Ass * fsd, (p.ductilityWidthSlope * x + p.compressionWidthBase) * barDepth * fcd);
    checks.supportOmega[i] = omegaS;
    // The value is shown only where the span fails in bending as simply supported, so that it
    // relies on the support bars. This reads what chartValues stored in pass 0. Once a support has
    // had its message, later sides at the same support show no value either.
    if (results.admissibleSpans[admissibleIndex(0, Bending, i)] < L && flags.omegaWarned[k] == 0) {
        if (omegaS > kSupportOmegaLimit) {
            shown.omega = OmegaShown{OmegaShown::Kind::OverLimit, omegaS};
            DesignMessage m = makeMessage(texts, 1039, 1041);
            m.prompt += plat::numberText(k + 1) + texts(1040);
            m.promptOffsets.push_back(1040);
            message(m);
            flags.omegaWarned[k] = 1;
        } else if (omegaS > 0) {
            shown.omega = OmegaShown{OmegaShown::Kind::Value, omegaS};
        } else {
            shown.omega = OmegaShown{OmegaShown::Kind::Empty, omegaS};
        }
    }

    // Hogging resistance.
    const double muS = omegaS * (1 - kStressBlockLever * omegaS);
    checks.supportRelativeMoment[i] = muS;
    const double depth = 1e-3 * barDepth;
    const double Mhog =
        hoggingResistance(checked(depth * depth * (p.resistanceWidthSlope * x + p.compressionWidthBase) * muS * fcd));
    results.supportMomentResistance[i] = Mhog;

    // Ratio of the hogging to the sagging resistance.
    const double MRd = results.momentResistance[i];
    const double r = checkedDiv(Mhog, MRd);
    checks.supportMomentRatio[i] = r;
    // Side 0 is enough to judge each inner support, since the span to its right meets it there.
    // Equal resistances (r = 1) raise no message. A message also keeps the support reactions out
    // of the summary.
    if (side == 0 && r > 1 && flags.ratioWarned[k] == 0) {
        flags.supportRatioExceeded = true;
        DesignMessage m = makeMessage(texts, 1061, 0);
        m.prompt += plat::numberText(k + 1) + ".";
        message(m);
        flags.ratioWarned[k] = 1;
    }

    // Side 0 starts the sums afresh with the moment of the far support, found ahead of its own
    // side, and adds its own. Side 1 keeps that sum, as both moments are already in it, and adds
    // only its ratio and moment to sv.
    if (side == 0) {
        sv = {r, Mhog, 0, 0};
        const int f0 = fireIndex(i, 0), f1 = fireIndex(i, 1), f2 = fireIndex(i, 2), f3 = fireIndex(i, 3);
        const double far = ComputeInnerSupportMoment(i, 0, in.sheetProfile, in.concreteStrength,
                                                     in.concretePartialFactor, p.ribWidthRatio,
                                                     fire.fireSupportMomentSum[f0], fire.fireSupportMomentSum[f1],
                                                     fire.fireSupportMomentSum[f2], fire.fireSupportMomentSum[f3]);
        checks.supportMomentSum[i] = checked(far + Mhog);
    } else {
        sv.r1 = r;
        sv.m1 = Mhog;
    }

    // Continuity factors.
    const double sumM = checks.supportMomentSum[i];
    const double LM = checks.bendingSpan[i];
    const double pd = section.designLoad[i];
    // Each side gets the part of the gain that matches its part of the moment sum. With 10 + 10
    // kNm/m on 4000 mm under 10 kN/m² the full factor is 1.225, so each side gets 1.112;
    // chartValues later adds the two gains.
    if (sumM > 0 && Mhog > 0) {
        const double f = continuityRoot(sumM, LM, pd);
        checks.bendingContinuityFactor[i] = checked(checkedDiv((f - 1) * Mhog, sumM) + 1);
    } else {
        checks.bendingContinuityFactor[i] = continuityRoot(Mhog, LM, pd);
    }
    checks.deflectionContinuityFactor[i] = checked(1 + kDeflectionContinuityFactor * checkedDiv(Mhog, MRd));
    checks.endShearFactor[i] = checked(1 - kShearContinuityFactor * r);
    // In an inner span only the difference of the two end ratios shifts the shear, so equal ratios
    // give the factor 1. On side 0 the second ratio is still 0, so the final value is the one of
    // side 1.
    checks.innerShearFactor[i] = checked(1 - kShearContinuityFactor * std::fabs(sv.r0 - sv.r1));

    // Continuous spans.
    checks.continuousBendingSpan[i] = positive(checked(checks.bendingContinuityFactor[i] * checks.bendingSpan[i]));
    checks.continuousDeflectionSpan[i] =
        positive(checked(checks.deflectionContinuityFactor[i] * checks.deflectionSpan[i]));
    checks.endShearSpan[i] = checked(checks.endShearFactor[i] * checks.shearSpan[i]);
    checks.innerShearSpan[i] = checked(checks.innerShearFactor[i] * checks.shearSpan[i]);
    positive(i > 0 && i < n_ - 1 ? checks.innerShearSpan[i] : checks.endShearSpan[i]);   // the one the chart takes
    checks.continuousBondSpan[i] = positive(checked(checks.bendingContinuityFactor[i] * results.bondLimitedSpan[i]));

    // Support reactions.
    const double V = L * pd / 2;
    // The change of the reaction from a moment in kNm/m, in N/m: 10 kNm/m over 4000 mm gives 2500.
    auto deltaV = [L](double M) { return checkedDiv(1000 * M, 1e-3 * L); };
    auto& R = results.supportReactions;
    // Span 0 sets its two reactions and the spans after it add to them, which is why the order of
    // the spans matters. An inner span waits for side 1, when both end moments are known: with 12
    // on the left and 8 on the right over 4000 mm, 1000 N/m moves to the left support.
    if (i == 0) {
        R[0] = V;
        R[1] = checked(V + deltaV(Mhog));
    } else if (i == n_ - 1) {
        R[n_] = V;
        R[n_ - 1] = checked(R[n_ - 1] + V + deltaV(Mhog));
    } else if (side == 1) {
        R[i] = checked(R[i] + V + deltaV(sv.m0 - sv.m1));
        R[i + 1] = checked(R[i + 1] + V + deltaV(sv.m1 - sv.m0));
    }
}

double DesignCalculation::ComputeInnerSupportMoment(int i, int side, short sheetProfile, double /*fck*/,
                                                    double /*gammaC*/, double ribWidthRatio, double& fireMoment0,
                                                    double& fireMoment1, double& fireMoment2, double& fireMoment3)
{
    // The outputs are the sums of the fire records themselves. Clearing them first leaves 0
    // wherever the function returns early or a fire class cannot be computed.
    double* fireMoments[4] = {&fireMoment0, &fireMoment1, &fireMoment2, &fireMoment3};
    for (double* m : fireMoments)
        *m = 0;
    int c;
    if (side == 0 && i == 1 && n_ > 2)
        c = 1;
    else if (side == 0 && i == 2 && n_ > 3)
        c = 2;
    else
        return 0;
    // Read from the inputs, because the section record holds the bars of the near support at this
    // moment.
    const double A = inputs_.supports[c].barArea;
    if (A == 0)
        return 0;
    const double heq = section.equivalentThickness[i];
    const double d = heq + sheetProfileConstants(sheetProfile).supportDepthOverEquivalent;
    const double b = section.stripWidth[i];
    const double fsd = section.reinforcementDesignStrength[i];
    const double fcd = section.concreteDesignStrength[i];
    const double omega = checkedDiv(A * fsd, ribWidthRatio * d * b * fcd);
    const double mu = omega * (1 - kFarSupportLever * omega);
    const double result = hoggingResistance(checked((1e-3 * d) * (1e-3 * d) * ribWidthRatio * b * mu * fcd));
    if (section.fireClass[i] >= 0) {
        forEachFireClass(section.fireClass[i], [&](int f) {
            const int x = fireIndex(i, f);
            const double area = checkedDiv(fire.fireSupportBarStrength[x] * A, fire.fireConcreteStrength[x]);
            const double y = fireCompressionDepth(f, area);
            const double centroid = y * fireTables.centroidFactor[f] + fireTables.centroidOffset[f];
            *fireMoments[f] = supportMomentInFire(
                checked(1e-6 * (heq - centroid - kFireLeverArmDeduction) * fire.fireSupportBarStrength[x] * A));
        });
    }
    return result;
}

void DesignCalculation::fireWithSupportBars(int i, int side)
{
    if (section.fireClass[i] < 0)
        return;
    const double Ass = section.supportBarArea[i];
    const double heq = section.equivalentThickness[i];
    forEachFireClass(section.fireClass[i], [&](int f) {
        const int x = fireIndex(i, f);
        // Without bars at this support the span in fire stays the simply supported one.
        if (Ass <= 0) {
            fire.continuousFireSpan[x] = fire.fireSpan[x];
            return;
        }
        const double fsb = fire.fireSupportBarStrength[x];
        fire.fireCompressionArea[x] = checkedDiv(fsb * Ass, fire.fireConcreteStrength[x]);
        fire.fireCompressionDepth[x] = fireCompressionDepth(f, fire.fireCompressionArea[x]);
        fire.fireCompressionCentroid[x] =
            fire.fireCompressionDepth[x] * fireTables.centroidFactor[f] + fireTables.centroidOffset[f];
        fire.fireLeverArm[x] = checked(heq - fire.fireCompressionCentroid[x] - kFireLeverArmDeduction);
        const double Mfi = supportMomentInFire(1e-6 * fsb * Ass * fire.fireLeverArm[x]);
        fire.fireSupportMoment[x] = Mfi;
        // The sum already holds the far support's moment from supportStep. Adding on side 1 as
        // well would count that support twice.
        if (side == 0)
            fire.fireSupportMomentSum[x] = checked(fire.fireSupportMomentSum[x] + Mfi);
        const double Lfi = fire.fireSpan[x];
        const double pfi = fire.fireTotalLoad[x];
        const double sumM = fire.fireSupportMomentSum[x];
        // Keeps a span of zero from reaching continuityRoot, which divides by its square.
        if (Lfi <= 0) {
            fire.continuousFireSpan[x] = 0;
        } else if (sumM <= 0 || Mfi <= 0) {
            fire.continuousFireSpan[x] = checked(continuityRoot(Mfi, Lfi, pfi) * Lfi);
        } else {
            const double r = continuityRoot(sumM, Lfi, pfi);
            fire.continuousFireSpan[x] = checked((checkedDiv((r - 1) * Mfi, sumM) + 1) * Lfi);
        }
    });
}

void DesignCalculation::chartValues(int i, int pass, int side, double& simpleShearSpan)
{
    const bool inner = i > 0 && i < n_ - 1;
    const double L = results.spanLength[i];
    const short fc = section.fireClass[i];
    auto& adm = results.admissibleSpans;
    auto& gov = results.governingSpans;

    // Step 1: the admissible spans of the pass.
    double sources[5];
    if (pass == 0) {
        sources[Bending] = checks.bendingSpan[i];
        sources[Deflection] = checks.deflectionSpan[i];
        sources[Shear] = checks.shearSpan[i];
        sources[Bond] = results.bondLimitedSpan[i];
        // Without a fire class the fire span equals the span length, which spanStatus accepts, so
        // fire cannot fail the span.
        sources[Fire] = fc < 0 ? L : fire.fireSpan[fireIndex(i, fc)];
    } else {
        sources[Bending] = checks.continuousBendingSpan[i];
        sources[Deflection] = checks.continuousDeflectionSpan[i];
        sources[Shear] = inner ? checks.innerShearSpan[i] : checks.endShearSpan[i];
        sources[Bond] = checks.continuousBondSpan[i];
        sources[Fire] = fc < 0 ? L : fire.continuousFireSpan[fireIndex(i, fc)];
    }
    for (int c = 0; c < 5; ++c)
        adm[admissibleIndex(pass, c, i)] = sources[c];

    // Step 2: the governing spans.
    const double supportBars = pass == 1 ? section.supportBarArea[i] : 0;
    for (int c = 0; c < 5; ++c) {
        // Side 1 overwrites the admissible spans of the pass, so the values of side 0 are put
        // aside for the chart.
        if (side == 0)
            firstSideSpans[admissibleIndex(pass, c, i)] = adm[admissibleIndex(pass, c, i)];
        const double adm0 = adm[admissibleIndex(0, c, i)];
        const double adm1 = adm[admissibleIndex(1, c, i)];
        if (pass == 0) {
            gov[governingIndex(c, i)] = adm0;
        } else if (c == Shear) {
            // Has to be taken on side 0, before the lines below replace the simply supported shear
            // span with the continuous one; on side 1 the original may be gone.
            if (side == 0)
                simpleShearSpan = adm0;
            if (supportBars > 0) {
                adm[admissibleIndex(0, Shear, i)] = adm1;
                gov[governingIndex(Shear, i)] = adm1;
            }
        } else if (supportBars > 0) {
            // The second side of an inner span adds its gain to what the first one reached: from
            // 4000 mm, sides of 4400 and 4300 give 4400 + 4300 − 4000 = 4700. Shear is replaced
            // instead, since its factor on side 1 already covers both ends.
            if (!inner || side == 0)
                gov[governingIndex(c, i)] = adm1;
            else
                gov[governingIndex(c, i)] = checked(gov[governingIndex(c, i)] + adm1 - adm0);
        }
    }

    ChartStep step;
    step.span = i;
    step.spanCount = n_;
    step.pass = pass;
    step.side = side;
    step.spanLength = L;
    step.fireClass = fc;
    step.supportBarArea = supportBars;
    step.simpleShearSpan = simpleShearSpan;
    for (int c = 0; c < 5; ++c) {
        step.simple[c] = adm[admissibleIndex(0, c, i)];
        step.continuous[c] = adm[admissibleIndex(1, c, i)];
        step.firstSide[c] = firstSideSpans[admissibleIndex(1, c, i)];
    }
    out_.spans[i].chart[SpanShown::chartSlot(pass, side)] = step;
}

void DesignCalculation::spanStatus(int i)
{
    const double L = results.spanLength[i];
    results.spanDesigned[i] = 1.0;
    // A governing span equal to the span length passes; one criterion that falls short is enough
    // to fail the span.
    for (int c = 0; c < 5; ++c) {
        if (results.governingSpans[governingIndex(c, i)] < L) {
            results.spanDesigned[i] = 0;
            break;
        }
    }
    out_.spans[i].designed = results.spanDesigned[i] > 0;
}

void DesignCalculation::runSummary(const TextSource& texts)
{
    bool failed = false;
    for (int i = 0; i < n_; ++i)
        if (results.spanDesigned[i] < 1.0)
            failed = true;

    const auto& gov = results.governingSpans;
    // True when criterion c of some span is strictly below all the others.
    auto decides = [&](int c) {
        // Looks at all spans, including those that passed. On a tie for the lowest value no
        // criterion decides in that span.
        for (int i = 0; i < n_; ++i) {
            bool lowest = true;
            for (int o = 0; o < 5; ++o)
                if (o != c && !(gov[governingIndex(c, i)] < gov[governingIndex(o, i)]))
                    lowest = false;
            if (lowest)
                return true;
        }
        return false;
    };

    RunSummary& summary = out_.summary.emplace();
    if (failed) {
        // 0 stands for neither, 1 for shear, 2 for bond and 3 for both. With 0 the run fails
        // without a message of its own here.
        int kind = decides(Shear) ? 1 : 0;
        if (decides(Bond))
            kind = kind == 1 ? 3 : 2;
        if (kind == 1)
            message(makeMessage(texts, 1044, 1045));
        else if (kind == 2)
            message(makeMessage(texts, 1046, 1047));
        else if (kind == 3)
            message(makeMessage(texts, 1048, 1049));
        return;
    }

    summary.designed = true;
    summary.props = ComputeCastingProps(inputs_);
    summary.reactionsShown = !flags.supportRatioExceeded;
    summary.reactions = results.supportReactions;
    message(makeMessage(texts, 1042, 1042));
    // These messages follow the one for a designed slab, one for each span whose props found no
    // spacing; the slab still counts as designed.
    for (int span = 0; span < n_; ++span)
        if (summary.props.spans[span].kind == SpanProps::Kind::NoSpacing)
            message(spanMessage(texts, kNoPropSpacingText, span + 1));
}

}  // namespace calc
