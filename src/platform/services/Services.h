#pragma once
// The platform services the program uses, as one aggregate that the program
// object holds. The services themselves belong to whoever made the aggregate:
// makeDesktopServices() for the real program, ScriptedServices for tests.
#include "platform/services/Clipboard.h"
#include "platform/services/Desktop.h"
#include "platform/services/FileDialog.h"
#include "platform/services/Help.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Printer.h"

#include <memory>
#include <string>

namespace plat {

class Services {
public:
    Services() = default;
    virtual ~Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    MessageBoxService& messageBox() { return *messageBox_; }
    FileDialogService& fileDialogs() { return *fileDialogs_; }
    ClipboardService& clipboard() { return *clipboard_; }
    HelpService& help() { return *help_; }
    DesktopService& desktop() { return *desktop_; }
    // The printer for the next print document (see Printer.h).
    Printer& printer() { return *printer_; }

    // Shortcuts for the common calls.
    MsgAnswer msgBox(const std::string& prompt, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                     const std::string& title = {})
    {
        return messageBox_->show(prompt, buttons, icon, title);
    }
    void beep() { desktop_->beep(); }

protected:
    MessageBoxService* messageBox_ = nullptr;
    FileDialogService* fileDialogs_ = nullptr;
    ClipboardService* clipboard_ = nullptr;
    HelpService* help_ = nullptr;
    DesktopService* desktop_ = nullptr;
    Printer* printer_ = nullptr;
};

// The services of the desktop, built on the window toolkit: message boxes and
// file dialogs of the desktop, the system clipboard, the default printer, the
// help files opened with the desktop's handler.
std::unique_ptr<Services> makeDesktopServices();

// A printer writing a PDF file instead of the default printer (the page is
// A4); the file is complete after endDoc().
std::unique_ptr<Printer> makePdfPrinter(const std::string& path);
// The default printer of the system.
std::unique_ptr<Printer> makeDefaultPrinter();

// The desktop's help stand-in alone: it opens the named file of the data
// folder with the desktop's handler, reports in a message box of the given
// service when the handler fails, and returns false for a missing file (or a
// name that is not a bare file name).
std::unique_ptr<HelpService> makeDesktopHelp(MessageBoxService& messages);
// The system clipboard alone.
std::unique_ptr<ClipboardService> makeDesktopClipboard();

// The folder that holds the program's data files (the help files): the
// environment variable VALMORA_DATA_DIR when set, else the folder "share/valmora"
// beside the program's folder, else the program's folder itself.
std::string dataFolder();

}  // namespace plat
