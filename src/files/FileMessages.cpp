#include "files/FileMessages.h"

#include "files/FileAccess.h"
#include "platform/text/Catalogue.h"
#include "ui/Program.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

std::string text(int languageBase, int offset)
{
    return plat::text::lookup(languageBase * 1000 + offset);
}

struct ErrorBox {
    short number;
    int offset;
    plat::MsgButtons buttons;
};

constexpr ErrorBox errorBoxes[] = {
    {files::InvalidCallError, 1014, plat::MsgButtons::Ok},
    {files::TypeMismatchError, 1015, plat::MsgButtons::Ok},
    {files::BadFileNameError, 1009, plat::MsgButtons::Ok},
    {files::BadFileModeError, 1011, plat::MsgButtons::Ok},
    {files::DiskFullError, 1008, plat::MsgButtons::YesNoCancel},
    {files::DeviceUnavailableError, 1005, plat::MsgButtons::YesNo},
    {files::DiskNotReadyError, 1006, plat::MsgButtons::YesNo},
    {files::PathFileAccessError, 1012, plat::MsgButtons::Ok},
    {files::PathNotFoundError, 1010, plat::MsgButtons::Ok},
    {79, 1013, plat::MsgButtons::Ok},
};

}  // namespace

short FileErrorMessage(plat::MessageBoxService& boxes, int languageBase, short errorNumber)
{
    for (const ErrorBox& box : errorBoxes) {
        if (box.number != errorNumber)
            continue;
        const plat::MsgAnswer answer = boxes.show(text(languageBase, box.offset), box.buttons,
                                                  plat::MsgIcon::Exclamation, plat::applicationName);
        switch (answer) {
        case plat::MsgAnswer::Ok:
            return 0;
        case plat::MsgAnswer::Cancel:
            return 2;
        default:
            return 3;
        }
    }
    return 3;
}

short ConfirmFileAction(plat::MessageBoxService& boxes, int languageBase, const std::string& name, short& mode)
{
    // A folder or a device counts as no file; a missing file or folder is no error.
    bool exists = false;
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0) {
        exists = S_ISREG(info.st_mode);
    } else if (errno != ENOENT && errno != ENOTDIR) {
        const int osError = errno;
        const short number = files::fileErrorNumberOf(osError);
        if (FileErrorMessage(boxes, languageBase, number) != 3)
            return 0;
        throw files::FileError(number, "cannot look up " + name + ": " + std::strerror(osError));
    }

    const auto ask = [&](const std::string& prompt) {
        return boxes.show(prompt, plat::MsgButtons::OkCancel, plat::MsgIcon::Information, plat::applicationName) ==
               plat::MsgAnswer::Ok;
    };
    if (mode == files::SaveAction && exists) {
        const std::string prompt = text(languageBase, 1001) + "\r\n" + text(languageBase, 1002) + "\r\n" +
                                   text(languageBase, 1003) + "\r\n";
        return ask(prompt) ? 1 : 0;
    }
    if (mode == files::OpenAction && !exists) {
        if (!ask(text(languageBase, 1004) + "\r\n"))
            return 0;
        mode = files::SaveAction;
        return 1;
    }
    return 1;
}

short FileErrorMessage(Program& program, short errorNumber)
{
    return FileErrorMessage(program.services.messageBox(), program.languageBase, errorNumber);
}

short ConfirmFileAction(Program& program, const std::string& name, short& mode)
{
    return ConfirmFileAction(program.services.messageBox(), program.languageBase, name, mode);
}
