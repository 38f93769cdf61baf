#pragma once

namespace vm {

// The project file: every field of the general and span data (but the bond
// safety factor), whether the results were shown and the window positions,
// in one fixed order of line records (files/ProjectRecords.h).
class Program;
class liittolev;
class mitoitus;

// Writes the current fields to projectPath, replacing the file there. A failed
// write shows the message of its file error and leaves the file that stood
// there as it was. Returns whether the file was written.
bool SaveProjectFile(Program& program);

// Reads projectPath, moves the windows to the stored positions, writes the
// fields read into the windows (WriteDesignFields, in the order of the
// records) and runs the design again when the results were shown at saving.
// A file that is not a project file is refused with message 1000 and changes
// nothing; any other fault stops the reading with message 1058 and the number
// of records read, and the fields read before it keep their values. Returns
// whether the whole file was read.
bool OpenProjectFile(Program& program);

// The text fields whose texts go to the project file refuse a double quote,
// typed or pasted, and drop the line breaks of a pasted text, so that every
// file reads back as it was written.
void RefuseQuotesInProjectFields(liittolev& window);
void RefuseQuotesInProjectFields(mitoitus& window);

}  // namespace vm
