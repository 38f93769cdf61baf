#pragma once
// The file questions and file error messages in the program's language, with
// the program's message boxes, and the file dialogs of the project files.
#include "files/FileMessages.h"
#include "platform/services/FileDialog.h"

#include <optional>
#include <string>

namespace vm {

class Program;

short FileErrorMessage(Program& program, short errorNumber);
short ConfirmFileAction(Program& program, const std::string& name, short& mode);

// The name a project is saved under: a name without an extension of its own
// gets ".vlm" ("slab3" is written as "slab3.vlm", "slab3.txt" stays).
std::string ProjectFileName(const std::string& name);

// The folder the project file dialogs open in: that of the open project, else
// that of the last project opened or saved in this session, else the user's
// home folder.
std::string ProjectDialogFolder(const Program& program);
// Notes the folder of a project that was just opened or saved.
void RememberProjectFolder(Program& program, const std::string& path);

// Shows a window's file dialog for a project file, as an open (mode 2) or a
// save dialog (mode 1), then asks ConfirmFileAction about the name: the name
// the project will be written under when saving. The name, or nothing when
// the user stops; mode becomes 1 when the user agrees to create a file that
// was to be opened. A failing lookup throws as ConfirmFileAction does.
std::optional<std::string> ChooseProjectFile(Program& program, plat::FileDialog& dialog, plat::Form* owner,
                                             short& mode);

}  // namespace vm
