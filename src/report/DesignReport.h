#pragma once
// The printed design report: page 1 the project's input data as text (title,
// date, page number, the designer's contact block, the sheet, concrete and
// additional reinforcement, a table with one column per span, the propping),
// page 2 the image of the results window in its print layout.
#include <string>

namespace vm {

class Program;
class sivutus;

// Prints both pages on the program's printer, or shows the printing error
// message and returns normally. Expects the results window in its print
// layout and the progress dialog shown with "1/2"; sets "2/2" for page 2.
// Reads the input fields as they stand and the contact details anew.
void PrintReport(Program& program, sivutus& progress);

// A table cell left-padded by its length: one character gets three blanks,
// two or three characters two, four characters one; others stay as they are.
std::string PadTableValue(const std::string& text);

// One line of the contact block: blanks trimmed, cut before a NUL character,
// then blanks in front up to 49 characters (a text of 50 or more stays).
void AlignContactLine(std::string& text);

}  // namespace vm
