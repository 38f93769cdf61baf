/*
 * Runs a design in two stages: StartDesignRun checks and corrects the fields and settles creep and
 * shrinkage, and RunDesign calculates only when that stage sets proceed. Otherwise result stays
 * empty, and messages falls back on the single box of the start.
 */
#include "calc/DesignRun.h"

namespace calc {

DesignRunStart StartDesignRun(DesignFields& fields, const TextSource& texts)
{
    DesignRunStart start;
    InputCheckResult checked = CheckDesignInputs(fields);
    // Taken over before the failure test: when span 2 fails, a "0" already written into span 1
    // must still reach the caller's window.
    start.shareSetToZero = std::move(checked.shareSetToZero);
    if (checked.failure) {
        start.failure = checked.failure;
        start.message = makeMessage(texts, checked.failure->messageOffset, kErroneousValueTitle);
        return start;
    }
    CreepShrinkageResult creep = DetermineCreepShrinkage(fields.general, fields.spans[0], texts);
    start.creepText = std::move(creep.creepText);
    start.shrinkageText = std::move(creep.shrinkageText);
    start.message = std::move(creep.message);
    start.failure = std::move(creep.failure);
    start.proceed = creep.proceed >= 1;
    return start;
}

std::vector<RunMessage> DesignRun::messages() const
{
    if (result)
        return result->messages;
    if (start.message)
        return {{*start.message, true}};
    return {};
}

DesignRun RunDesign(DesignFields& fields, const TextSource& texts, const DesignRecords& earlier)
{
    DesignRun run;
    run.start = StartDesignRun(fields, texts);
    if (run.start.proceed)
        run.result = DesignCalculation(earlier).CalculateAllSpans(fields, texts);
    return run;
}

}  // namespace calc
