#pragma once
// The final creep coefficient and final shrinkage of a design run: the
// designer's values, checked, or values computed from the age at loading, the
// humidity and the slab thickness of span 1, written into the two fields with
// two decimals so that the calculation uses them exactly as shown. A computed
// value below the least one a designer may give (a very thick slab) stops the
// run, and the designer is asked to give the two values.
#include "calc/DesignFields.h"
#include "calc/DesignMessage.h"
#include "calc/InputCheck.h"

#include <optional>
#include <string>

namespace calc {

struct CreepShrinkageResult {
    short proceed = 0;                       // -, 1: the run continues, 0: it stops
    std::optional<DesignMessage> message;    // the box to show when it stops
    std::optional<InputFailure> failure;     // the field to focus when it stops, if any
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
