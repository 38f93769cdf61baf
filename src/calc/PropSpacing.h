#pragma once
// The admissible distance between the supports of the steel sheet while the
// concrete is cast: the smallest of seven limits (reactions, span and support
// moments, their interactions, deflection) for one, two, or three and more
// sheet spans without a joint, from the sheet's design values.
#include "calc/DesignInputs.h"
#include "calc/SheetSection.h"

#include <array>

namespace calc {

// The smallest of seven values; of equal values the first stays.
double MinOfSeven(double a, double b, double c, double d, double e, double f, double g);
// exp(ln(x) / 3); x must be positive.
double CubeRoot(double x);

// a: admissible deflection ratio L/a, h: slab thickness (mm), K: sheet spans
// (1, 2, 3 and more), ribVoidDepth: the profile's depth without concrete (mm).
// Reads slots 2, 4, 6, 8 and 10. Returns mm, or 0 when K is below 1. Throws
// plat::RuntimeError where a limit cannot be computed.
double ComputePropSpacing(const SheetSectionValues& values, double ribVoidDepth, double a, double h, short K);

// The props under one span of a designed slab while it is cast.
struct SpanProps {
    enum class Kind {
        NoSpacing,     // no props can be drawn: no count of props makes the bays short enough
        Spacing,       // `props` props at `spacing`
    };
    Kind kind = Kind::NoSpacing;
    double spacing = 0;   // mm, between the supports of the sheet (the span length without props)
    int props = 0;        // -, props under the span: 0, 1 at mid-span, or 2 and more at equal bays
};

struct CastingProps {
    std::array<SpanProps, kMaxSpans> spans{};
};

// The props of every span from the inputs of a run: the sheet's design values
// at the rail width and the propping safety factor, and the spacing at the
// propping deflection ratio and each span's slab thickness. A span whose props
// cannot be drawn (a value that cannot be computed, a prop count beyond the
// 16-bit range, a spacing that rounds to 0 mm) is one that no spacing carries.
CastingProps ComputeCastingProps(const DesignInputs& inputs);

}  // namespace calc
