/*
 * Forwards both calls to the files layer, adding the program's message box service and the
 * language base current at the call.
 */
#include "program/FileMessages.h"

#include "program/Program.h"

namespace vm {

short FileErrorMessage(Program& program, short errorNumber)
{
    return files::FileErrorMessage(program.services.messageBox(), program.languageBase, errorNumber);
}

short ConfirmFileAction(Program& program, const std::string& name, short& mode)
{
    return files::ConfirmFileAction(program.services.messageBox(), program.languageBase, name, mode);
}

}  // namespace vm
