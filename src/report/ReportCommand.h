#pragma once

namespace vm {

// The report command of the results window (its report button and File >
// Print): the main windows disabled, the progress dialog shown, the results
// window in its print layout, both pages printed, then the screen layout, the
// dialog gone, the windows enabled and the results window focused, also when
// printing failed.
class Program;
class sivutus;

void RunReportCommand(Program& program);

// The progress dialog while a report prints; nullptr at any other time.
sivutus* ShownProgressDialog();

}  // namespace vm
