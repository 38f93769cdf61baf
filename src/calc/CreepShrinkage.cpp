/*
 * Settles the final creep and shrinkage before a design run. With the designer's own values it
 * only checks that both can be read and are not too small; otherwise it computes them from age at
 * loading, humidity and the thickness of span 1 and writes them back as rounded texts. A result
 * with proceed still 0 carries the message that explains the stop.
 */
#include "calc/CreepShrinkage.h"

#include "platform/RuntimeError.h"
#include "platform/locale/Format.h"

namespace calc {

namespace {

// The least final creep coefficient (-) and final shrinkage (‰) of a run.
constexpr double kLeastCreepShrinkage = 0.1;

}  // namespace

double PowerOf(double x, double y)
{
    return plat::checkedExp(y * plat::checkedLog(x));
}

CreepShrinkageResult DetermineCreepShrinkage(GeneralFields& general, const SpanFields& firstSpan,
                                             const TextSource& texts)
{
    CreepShrinkageResult result;
    // On this path the record and its texts stay as they are, and creepText, shrinkageText and
    // finalShrinkage of the result stay unset.
    if (general.maaritaviruma == 1) {
        auto stop = [&](int offset, int title) {
            result.message = makeMessage(texts, offset, title);
            return result;
        };
        const auto creep = plat::parseNumber(general.viruma);
        if (!creep)
            return stop(1052, kErroneousValueTitle);
        if (*creep < kLeastCreepShrinkage)
            return stop(1050, 0);
        const auto shrinkage = plat::parseNumber(general.kutistuma);
        if (!shrinkage)
            return stop(1052, kErroneousValueTitle);
        if (*shrinkage < kLeastCreepShrinkage)
            return stop(1051, 0);
        result.proceed = 1;
        return result;
    }

    // The inputs passed the checks of the run; the humidity is a list item.
    const double t = plat::parseNumber(general.Ikäkuormitettaessa).value_or(0);
    const double rh = plat::parseNumber(general.suhtkosteus).value_or(0);
    const double h = plat::parseNumber(firstSpan.laatanpaksuus).value_or(0);
    // A slab of exactly 150 mm counts as thick. For h = 200, rh = 50 and t = 28 both powers are 1,
    // so creep is 2.66 − 0.22 = 2.44 and shrinkage 0.63 − 0.044 = 0.586, shown as 0.59.
    const bool thin = h < 150;
    const double kRH = PowerOf(50 / rh, thin ? 0.97 : 0.82);
    const double kt = PowerOf(28 / t, 0.187);
    const double thicknessTerm = thin ? 3.25 - 0.005 * h : 2.66 - 0.0011 * h;
    const double creep = kt * kRH * thicknessTerm;
    const double shrinkage = PowerOf(50 / rh, 1.25) * (0.63 - 0.00022 * h);

    // Held to the least values a designer may give, as the run will read them.
    std::string creepText = plat::format(creep, "Fixed");
    std::string shrinkageText = plat::format(shrinkage, "Fixed");
    // The rounded texts are tested, not the computed numbers: 0.096 becomes 0.10 and passes.
    if (plat::parseNumber(creepText).value_or(0) < kLeastCreepShrinkage ||
        plat::parseNumber(shrinkageText).value_or(0) < kLeastCreepShrinkage) {
        result.message = makeMessage(texts, 1067, kErroneousValueTitle);
        result.failure = InputFailure{1067, Field::maaritaviruma, -1};
        return result;
    }

    result.finalShrinkage = shrinkage;
    general.viruma = creepText;
    general.kutistuma = shrinkageText;
    result.creepText = std::move(creepText);
    result.shrinkageText = std::move(shrinkageText);
    result.proceed = 1;
    return result;
}

}  // namespace calc
