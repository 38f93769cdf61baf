#pragma once
// The results window's print layout for page 2 of the report: taller, without
// its button and status bars, with a cross-section picture of the chosen
// sheet and captions for the reinforcement bars below the chart.
#include "platform/forms/Picture.h"

namespace vm {

class Program;

// 0 the print layout (the window is hidden and rearranged); any other value
// the screen layout (the window is shown again). Changes only the results window.
void SetResultsLayout(Program& program, short layout);

// The cross-section of one rib width of the slab on the sheet: 381 x 313
// pixels, black on white; picture 1002 for profile 45 (sheetProfile 0),
// 1003 for profile 93 (sheetProfile 1).
plat::Picture CrossSectionPicture(int sheetProfile);

}  // namespace vm
