#pragma once
// The input checks of a design run: the fields of every span in use, span by
// span, then the general data, in a fixed order; the first failure ends the
// checks. A text that is not a number fails like a value out of range.
#include "calc/DesignFields.h"

#include <optional>
#include <vector>

namespace calc {

struct InputFailure {
    int messageOffset = 0;            // the check's message; the title is text 1022
    Field field = Field::jannemitta;  // the field to focus
    int span = -1;                    // 0-based span of a span field, -1 for the general data
    bool operator==(const InputFailure&) const = default;
};

struct InputCheckResult {
    std::optional<InputFailure> failure;   // empty: every check passed
    // Spans whose empty long-term share the checks replaced by "0" (already in
    // the record): the caller writes "0" into those fields, in this order,
    // whether or not a later check failed.
    std::vector<int> shareSetToZero;
};

// Runs the checks on `fields` (which receives the "0" corrections).
InputCheckResult CheckDesignInputs(DesignFields& fields);

// Number of characters of a UTF-8 text (the length checks count characters).
std::size_t characterCount(const std::string& text);

}  // namespace calc
