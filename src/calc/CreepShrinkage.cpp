/*
 * Settles the creep coefficient and shrinkage of a run in one of two ways, chosen by
 * maaritaviruma. With 1 it only checks the designer's two texts and reports the first bad one;
 * otherwise it computes both values and writes them back into the general fields as rounded text.
 */
#include "calc/CreepShrinkage.h"

#include "platform/RuntimeError.h"
#include "platform/locale/Format.h"

namespace calc {

double PowerOf(double x, double y)
{
    return plat::checkedExp(y * plat::checkedLog(x));
}

CreepShrinkageResult DetermineCreepShrinkage(GeneralFields& general, const SpanFields& firstSpan,
                                             const TextSource& texts)
{
    CreepShrinkageResult result;
    if (general.maaritaviruma == 1) {
        auto stop = [&](int offset, int title) {
            result.message = makeMessage(texts, offset, title);
            return result;
        };
        // Creep is checked before shrinkage, so two bad fields give one message, the one about
        // creep.
        const auto creep = plat::parseNumber(general.viruma);
        if (!creep)
            return stop(1052, kErroneousValueTitle);
        if (*creep < 0.1)
            return stop(1050, 0);
        const auto shrinkage = plat::parseNumber(general.kutistuma);
        if (!shrinkage)
            return stop(1052, kErroneousValueTitle);
        if (*shrinkage < 0.1)
            return stop(1051, 0);
        // On this path finalShrinkage stays 0 and both result texts stay empty: there is nothing
        // to write back.
        result.proceed = 1;
        return result;
    }

    // The inputs passed the checks of the run; the humidity is a list item.
    const double t = plat::parseNumber(general.Ikäkuormitettaessa).value_or(0);
    const double rh = plat::parseNumber(general.suhtkosteus).value_or(0);
    const double h = plat::parseNumber(firstSpan.laatanpaksuus).value_or(0);
    // A slab of exactly 150 mm already takes the formulas for thick slabs.
    const bool thin = h < 150;
    const double kRH = PowerOf(50 / rh, thin ? 0.97 : 0.82);
    const double kt = PowerOf(28 / t, 0.187);
    const double thicknessTerm = thin ? 3.25 - 0.005 * h : 2.66 - 0.0011 * h;
    // At 28 days and 50 % humidity both factors are 1, so a 160 mm slab gives 2.66 - 0.176 =
    // 2.484, written as 2.48.
    const double creep = kt * kRH * thicknessTerm;
    const double shrinkage = PowerOf(50 / rh, 1.25) * (0.63 - 0.00022 * h);

    // Kept unrounded: 0.5948 for that slab, while the field shows 0.59.
    result.finalShrinkage = shrinkage;
    general.viruma = plat::format(creep, "Fixed");
    general.kutistuma = plat::format(shrinkage, "Fixed");
    result.creepText = general.viruma;
    result.shrinkageText = general.kutistuma;
    result.proceed = 1;
    return result;
}

}  // namespace calc
