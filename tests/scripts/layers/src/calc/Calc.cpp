// What a layer may include, in every form: its own headers by a path from
// src/ and from its own folder, a lower layer's header through "..", the
// standard library.
#include "calc/Calc.h"
#include "Calc.h"
#include "../platform/Core.h"
#include <platform/Core.h>

#include <vector>
