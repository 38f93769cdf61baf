#pragma once
// The texts of the results chart, fitted so that each can be read.

namespace vm {

class tulokset;

// Run on the filled chart before the window is shown: where two texts of the
// chart would overlap, where one would reach past its span's support lines,
// its label or the window's edge, or where a status panel would cover
// another, the texts are set apart. A text stays where the layout put it
// while it fits there; otherwise, in this order of preference, it moves
// along its row as little as it can, takes a smaller font, or (a green value
// in a narrow span) goes to the line below its bar. A change on a blue bar,
// white, stays on the bars; where they are too short for it, it stands beside
// them in the blue of the values. A text that finds no place even so,
// possible only in a span shorter than a tenth of the chart, is left out. A
// caption taller than its label makes the label taller.
// Undoes its own changes of the previous run first, so the chart after it
// depends on the run alone.
void FitChartTexts(tulokset& window);

}  // namespace vm
