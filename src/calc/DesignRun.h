#pragma once
// The checks that open a design run, as one step for the command that runs it:
//
//   DesignFields fields = <read the two input windows>;
//   DesignRunStart start = StartDesignRun(fields, texts);
//   <write "0" into pitkäaikaisosuus(i) for i in start.shareSetToZero>
//   <write start.creepText / start.shrinkageText into viruma / kutistuma when set>
//   if (!start.proceed) { <show *start.message>; <focus start.failure's field, if any>; return; }
//   <hide the results window; lay out its chart>
//   calculation.CalculateAllSpans(fields, resultsView, texts);
//   <caption, show and focus the results window unless the calculation returned false>
#include "calc/CreepShrinkage.h"
#include "calc/DesignFields.h"
#include "calc/DesignMessage.h"
#include "calc/InputCheck.h"

#include <optional>
#include <string>
#include <vector>

namespace calc {

struct DesignRunStart {
    bool proceed = false;
    std::optional<DesignMessage> message;      // the one box to show when the run stops
    std::optional<InputFailure> failure;       // the field to focus when a check failed, if any
    std::vector<int> shareSetToZero;           // spans whose empty long-term share became "0"
    std::optional<std::string> creepText;      // computed texts for viruma and kutistuma
    std::optional<std::string> shrinkageText;
};

// Runs the input checks and settles the final creep and shrinkage; `fields`
// receives every correction the caller must write back into the windows.
DesignRunStart StartDesignRun(DesignFields& fields, const TextSource& texts);

}  // namespace calc
