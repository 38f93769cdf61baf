/*
 * Asks the user before a save or open goes ahead and shows the messages for file errors.
 * ConfirmFileAction looks the name up, hands a failed lookup to FileErrorMessage, and uses that
 * answer to choose between stopping quietly and throwing. The wording comes from the catalogue
 * block of the given language.
 */
#include "files/FileMessages.h"

#include "files/FileAccess.h"
#include "platform/text/Catalogue.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace files {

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

// Matched by number, with the buttons deciding which answers are possible. FileNotFoundError has
// no row, so it shows nothing and gives 3.
constexpr ErrorBox errorBoxes[] = {
    {InvalidCallError, 1014, plat::MsgButtons::Ok},
    {TypeMismatchError, 1015, plat::MsgButtons::Ok},
    {BadFileNameError, 1009, plat::MsgButtons::Ok},
    {BadFileModeError, 1011, plat::MsgButtons::Ok},
    {DiskFullError, 1008, plat::MsgButtons::YesNoCancel},
    {DeviceUnavailableError, 1005, plat::MsgButtons::YesNo},
    {DiskNotReadyError, 1006, plat::MsgButtons::YesNo},
    {PathFileAccessError, 1012, plat::MsgButtons::Ok},
    {PathNotFoundError, 1010, plat::MsgButtons::Ok},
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
        // Saved at once, because the message box calls may change errno before the exception text
        // is built.
        const int osError = errno;
        const short number = fileErrorNumberOf(osError);
        // Without read access to a parent folder the number is 54, whose box has just OK, so the
        // action stops with 0. A device error gives 68 with Yes and No, and both answers lead to
        // the throw.
        if (FileErrorMessage(boxes, languageBase, number) != 3)
            return 0;
        throw FileError(number, "cannot look up " + name + ": " + std::strerror(osError));
    }

    const auto ask = [&](const std::string& prompt) {
        return boxes.show(prompt, plat::MsgButtons::OkCancel, plat::MsgIcon::Information, plat::applicationName) ==
               plat::MsgAnswer::Ok;
    };
    if (mode == SaveAction && exists) {
        const std::string prompt = text(languageBase, 1001) + "\r\n" + text(languageBase, 1002) + "\r\n" +
                                   text(languageBase, 1003) + "\r\n";
        return ask(prompt) ? 1 : 0;
    }
    // The caller's mode changes just when the user agrees, so a refused question leaves it as it
    // was. Saving under a new name or opening an existing file passes without a question.
    if (mode == OpenAction && !exists) {
        if (!ask(text(languageBase, 1004) + "\r\n"))
            return 0;
        mode = SaveAction;
        return 1;
    }
    return 1;
}

}  // namespace files
