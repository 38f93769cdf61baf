#pragma once
// The questions asked before a file is written over or a missing file is
// opened, and the messages of the run-time file errors.
#include "platform/services/MessageBox.h"

#include <string>

namespace files {

// The modes of a file action.
enum FileActionMode : short { SaveAction = 1, OpenAction = 2 };

// Shows the message of a file error number (exclamation icon, title
// "Valmora"): 0 for OK, 2 for Cancel, 3 for Yes or No. A number without a
// message shows nothing and gives 3.
short FileErrorMessage(plat::MessageBoxService& boxes, int languageBase, short errorNumber);

// Looks the chosen file up before it is saved (mode 1) or opened (mode 2) and
// asks when saving would replace a file or the file to open does not exist.
// 1: go on; 0: stop. Agreeing to create a missing file sets mode to 1. A
// failing lookup shows its file error message; it gives 0 for the answers OK
// and Cancel and throws the files::FileError on for Yes and No.
short ConfirmFileAction(plat::MessageBoxService& boxes, int languageBase, const std::string& name, short& mode);

}  // namespace files
