/*
 * Puts the file questions and error boxes of the files namespace on the program's own message
 * boxes and language, and runs the project file dialogs. A chosen name passes from the dialog
 * through the extension rule, when saving, to the confirmation. The dialog's starting folder comes
 * from state in Program: projectPath first, then lastProjectFolder, which RememberProjectFolder
 * updates.
 */
#include "program/FileMessages.h"

#include "program/Program.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace vm {

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    // The root keeps its slash: "/slab.vlm" gives "/", since an empty result means no folder to
    // the callers.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string homeFolder()
{
    // An empty or relative HOME is passed over for the account's entry in the user database.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
        return user->pw_dir;
    return {};
}

}  // namespace

short FileErrorMessage(Program& program, short errorNumber)
{
    return files::FileErrorMessage(program.services.messageBox(), program.languageBase, errorNumber);
}

short ConfirmFileAction(Program& program, const std::string& name, short& mode)
{
    return files::ConfirmFileAction(program.services.messageBox(), program.languageBase, name, mode);
}

std::string ProjectFileName(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    // This dot may lie in a folder name: in "/a.b/slab" dot is 2 and start is 5, so ".vlm" is
    // still added.
    const std::size_t dot = name.rfind('.');
    // A dot that begins the name (a hidden file) or ends it gives no extension.
    if (dot != std::string::npos && dot > start && dot + 1 < name.size())
        return name;
    if (name.size() > start && name.back() == '.')
        return name + "vlm";
    return name + ".vlm";
}

std::string ProjectDialogFolder(const Program& program)
{
    if (const std::string folder = folderOf(program.projectPath); !folder.empty())
        return folder;
    if (!program.lastProjectFolder.empty())
        return program.lastProjectFolder;
    return homeFolder();
}

void RememberProjectFolder(Program& program, const std::string& path)
{
    // A bare file name leaves the remembered folder unchanged.
    if (const std::string folder = folderOf(path); !folder.empty())
        program.lastProjectFolder = folder;
}

std::optional<std::string> ChooseProjectFile(Program& program, plat::FileDialog& dialog, plat::Form* owner,
                                             short& mode)
{
    dialog.filter = program.Text(838);
    dialog.filterIndex = 1;
    dialog.folder = ProjectDialogFolder(program);
    plat::FileDialogService& dialogs = program.services.fileDialogs();
    const bool open = mode == files::OpenAction;
    if (!(open ? dialogs.showOpen(dialog, owner) : dialogs.showSave(dialog, owner)))
        return std::nullopt;
    // Done before the confirmation, so that the question concerns the file that will be written.
    if (!open)
        dialog.fileName = ProjectFileName(dialog.fileName);
    const std::string chosen = dialog.fileName;
    // On 0 the user stopped, yet dialog.fileName keeps the chosen name.
    if (ConfirmFileAction(program, chosen, mode) == 0)
        return std::nullopt;
    return chosen;
}

}  // namespace vm
