#pragma once
// The final creep coefficient and final shrinkage of a design run: the
// designer's values, checked, or values computed from the age at loading, the
// humidity and the slab thickness of span 1, written into the two fields with
// two decimals so that the calculation uses them exactly as shown.
#include "calc/DesignFields.h"
#include "calc/DesignMessage.h"

#include <optional>
#include <string>

namespace calc {

struct CreepShrinkageResult {
    short proceed = 0;                       // -, 1: the run continues, 0: it stops
    std::optional<DesignMessage> message;    // the box to show when it stops
    // On the computing path, the new texts of `viruma` and `kutistuma` (already
    // in the record); the caller writes them into the two fields.
    std::optional<std::string> creepText;
    std::optional<std::string> shrinkageText;
    double finalShrinkage = 0;               // ‰, the computed shrinkage before rounding
};

// exp(y ln x); x must be positive.
double PowerOf(double x, double y);

// Expects the fields to have passed CheckDesignInputs.
CreepShrinkageResult DetermineCreepShrinkage(GeneralFields& general, const SpanFields& firstSpan,
                                             const TextSource& texts);

}  // namespace calc
