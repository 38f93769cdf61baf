#pragma once
// A design run as a function of the fields of the two input windows:
//
//   DesignFields fields = <read the two input windows>;
//   DesignRun run = RunDesign(fields, texts, <the records of the last run>);
//   <write "0" into pitkäaikaisosuus(i) for i in run.start.shareSetToZero>
//   <write run.start.creepText / shrinkageText into viruma / kutistuma when set>
//   <show run.messages() in order>
//   if (!run.result) { <focus run.start.failure's field, if any>; return; }
//   <lay the results window out and show *run.result in it>
//   <caption, show and focus the results window when run.result->completed()>
#include "calc/CreepShrinkage.h"
#include "calc/DesignCalculation.h"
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

// A whole run: the checks and their corrections, then, when they and the
// creep and shrinkage pass, the calculation.
struct DesignRun {
    DesignRunStart start;
    std::optional<DesignResult> result;

    // Every message box of the run in order, with what it stops.
    std::vector<RunMessage> messages() const;
};

// `fields` receives the corrections, as StartDesignRun gives them; the
// calculation starts from the records of the earlier run.
DesignRun RunDesign(DesignFields& fields, const TextSource& texts, const DesignRecords& earlier);

}  // namespace calc
