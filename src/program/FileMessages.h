#pragma once
// The file questions and file error messages in the program's language, with
// the program's message boxes.
#include "files/FileMessages.h"

#include <string>

namespace vm {

class Program;

short FileErrorMessage(Program& program, short errorNumber);
short ConfirmFileAction(Program& program, const std::string& name, short& mode);

}  // namespace vm
