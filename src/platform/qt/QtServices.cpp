// The platform services on the desktop, through the toolkit.
#include "platform/qt/FormPeer.h"
#include "platform/services/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <cstdlib>

namespace plat {

namespace {

// A null owner gives a null parent, which leaves the dialog a top-level window of its own.
QWidget* ownerWidget(Form* owner)
{
    return owner ? qt::windowOf(*owner) : nullptr;
}

// The request is turned into a modal box, and the button that closed it is turned back into an
// answer. The call returns only when the box is closed.
class DesktopMessageBox : public MessageBoxService {
public:
    using MessageBoxService::show;

    MsgAnswer show(const MessageRequest& request) override
    {
        QMessageBox box;
        box.setWindowTitle(qt::toQ(request.title.empty() ? std::string(applicationName) : request.title));
        box.setText(qt::toQ(request.prompt));
        // Without this the toolkit guesses the format, and a prompt holding something like "<b>"
        // could be shown as markup instead of as written.
        box.setTextFormat(Qt::PlainText);
        switch (request.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        QMessageBox::StandardButtons buttons;
        // The button that Enter presses. Ok and OkCancel keep this start value; the sets without
        // an Ok button must replace it with a button they contain.
        QMessageBox::StandardButton first = QMessageBox::Ok;
        switch (request.buttons) {
        case MsgButtons::Ok: buttons = QMessageBox::Ok; break;
        case MsgButtons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
        case MsgButtons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; first = QMessageBox::Yes; break;
        case MsgButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            first = QMessageBox::Yes;
            break;
        case MsgButtons::RetryCancel:
            buttons = QMessageBox::Retry | QMessageBox::Cancel;
            first = QMessageBox::Retry;
            break;
        case MsgButtons::AbortRetryIgnore:
            buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
            first = QMessageBox::Abort;
            break;
        }
        box.setStandardButtons(buttons);
        box.setDefaultButton(first);
        // Cancel has no case of its own: it falls to the default branch together with Esc, and
        // leaves through the last return there.
        switch (box.exec()) {
        case QMessageBox::Ok: return MsgAnswer::Ok;
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Retry: return MsgAnswer::Retry;
        case QMessageBox::Abort: return MsgAnswer::Abort;
        case QMessageBox::Ignore: return MsgAnswer::Ignore;
        default:
            // Esc or the close box: the box's way out.
            if (request.buttons == MsgButtons::Ok)
                return MsgAnswer::Ok;
            if (request.buttons == MsgButtons::YesNo)
                return MsgAnswer::No;
            if (request.buttons == MsgButtons::AbortRetryIgnore)
                return MsgAnswer::Abort;
            // Reached by the three sets that have a Cancel button, whether it was pressed or the
            // box was dismissed.
            return MsgAnswer::Cancel;
        }
    }
};

// The dialog's filters: a description with its patterns in brackets at the
// end, where the dialog reads them. A description that ends with its patterns
// already ("Valmora files (*.vlm)" for "*.vlm") shows them once; another gets
// them appended ("Text" and "*.txt;*.asc" give "Text (*.txt *.asc)").
QStringList nameFilters(const std::string& filter)
{
    QStringList out;
    for (const auto& [description, pattern] : parseFileFilter(filter)) {
        QString patterns = qt::toQ(pattern);
        // The toolkit separates the patterns within one filter by spaces, so the semicolons go
        // before the text is compared or appended.
        patterns.replace(';', ' ');
        const QString text = qt::toQ(description).trimmed();
        if (text.endsWith("(" + patterns + ")"))
            out << text;
        else
            out << text + " (" + patterns + ")";
    }
    return out;
}

// Open and save share one routine. The FileDialog is both input and output: its fields set up the
// box, and the file name and filter index are written back only when the user accepts.
class DesktopFileDialogs : public FileDialogService {
public:
    bool showOpen(FileDialog& dialog, Form* owner) override { return run(dialog, owner, false); }
    bool showSave(FileDialog& dialog, Form* owner) override { return run(dialog, owner, true); }

private:
    bool run(FileDialog& dialog, Form* owner, bool save)
    {
        QFileDialog box(ownerWidget(owner));
        box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Open takes the name of a missing file as well: the program asks
        // whether to create it.
        box.setFileMode(QFileDialog::AnyFile);
        box.setOption(QFileDialog::DontConfirmOverwrite, true);  // the program asks itself
        if (!dialog.dialogTitle.empty())
            box.setWindowTitle(qt::toQ(dialog.dialogTitle));
        const QStringList filters = nameFilters(dialog.filter);
        // The check also protects the clamp below, whose upper bound must not be less than 1.
        if (!filters.isEmpty()) {
            box.setNameFilters(filters);
            // filterIndex counts from 1, the list from 0. Values out of range go to the nearest
            // end: with three filters, 0 selects entry 0, 2 selects entry 1 and 9 selects entry 2.
            const int index = std::clamp(dialog.filterIndex, 1, static_cast<int>(filters.size())) - 1;
            box.selectNameFilter(filters[index]);
        }
        if (!dialog.defaultExtension.empty())
            box.setDefaultSuffix(qt::toQ(dialog.defaultExtension));
        if (!dialog.folder.empty())
            box.setDirectory(qt::toQ(dialog.folder));
        // A folder given by the caller wins over the one in the file name. With no folder,
        // "/work/a.vlm" opens the box in "/work" with "a.vlm" filled in.
        if (!dialog.fileName.empty()) {
            const QFileInfo info(qt::toQ(dialog.fileName));
            if (info.isAbsolute() && dialog.folder.empty())
                box.setDirectory(info.absolutePath());
            box.selectFile(info.fileName());
        }
        // On cancel the caller's FileDialog is left as it was.
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return false;
        dialog.fileName = qt::fromQ(QDir::toNativeSeparators(box.selectedFiles().front()));
        // Back to counting from 1: the second filter is entry 1 and is stored as 2. When the box
        // had no filters nothing is found, and the caller's index stays.
        const qsizetype chosen = filters.indexOf(box.selectedNameFilter());
        if (chosen >= 0)
            dialog.filterIndex = static_cast<int>(chosen) + 1;
        return true;
    }
};

// Text crosses as UTF-8 on the program's side and QString on the toolkit's. The clipboard belongs
// to the application object, which must exist before either call.
class DesktopClipboard : public ClipboardService {
public:
    void setText(const std::string& text) override { QGuiApplication::clipboard()->setText(qt::toQ(text)); }
    std::string text() const override { return qt::fromQ(QGuiApplication::clipboard()->text()); }
};

// The help files open with the desktop's handler for their kind.
class DesktopHelp : public HelpService {
public:
    explicit DesktopHelp(MessageBoxService& messages) : messages_(messages) {}
    bool showContents(const std::string& helpFile) override { return open(helpFile); }
    bool showHelpOnHelp(const std::string& helpFile) override { return open(helpFile); }

private:
    // The result tells whether the help file was found, not whether it was shown. False means the
    // name was refused or no such file exists, and no message appears; when the desktop fails to
    // open an existing file, the user is told here and the result is still true.
    bool open(const std::string& helpFile)
    {
        // A bare file name only: nothing outside the data folder is opened.
        const QString name = qt::toQ(helpFile);
        const bool bare = !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." &&
                          name != "..";
        const QString path = QDir(qt::toQ(dataFolder())).filePath(name);
        if (!bare || !QFileInfo(path).isFile())
            return false;
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            messages_.show("The help file " + helpFile + " could not be opened.", MsgButtons::Ok,
                           MsgIcon::Exclamation);
        return true;
    }
    // Held by reference, so the message service must outlive this object.
    MessageBoxService& messages_;
};

class DesktopPointerAndBeep : public DesktopService {
public:
    void beep() override { QApplication::beep(); }
    void setScreenPointer(MousePointer pointer) override
    {
        // Override cursors form a stack in the toolkit, so each push needs one pop. Skipping a
        // repeated value keeps them paired: Busy, Busy, Default pushes once and pops once.
        if (pointer == pointer_)
            return;
        pointer_ = pointer;
        if (pointer == MousePointer::Busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    MousePointer screenPointer() const override { return pointer_; }

private:
    MousePointer pointer_ = MousePointer::Default;
};

// Owns the services and hands them out through the base class's pointers, which point into this
// object and are valid only as long as it lives.
class DesktopServices : public Services {
public:
    // Making the printer opens no device; a missing default printer shows only as a PrinterError
    // at the first call that needs the device.
    DesktopServices() : help(messages), printerOwned(makeDefaultPrinter())
    {
        messageBox_ = &messages;
        fileDialogs_ = &files;
        clipboard_ = &clip;
        help_ = &help;
        desktop_ = &desk;
        printer_ = printerOwned.get();
    }

private:
    // Members are built in the order declared, so this one must stay above help, which takes a
    // reference to it.
    DesktopMessageBox messages;
    DesktopFileDialogs files;
    DesktopClipboard clip;
    DesktopHelp help;
    DesktopPointerAndBeep desk;
    std::unique_ptr<Printer> printerOwned;
};

}  // namespace

std::unique_ptr<Services> makeDesktopServices()
{
    return std::make_unique<DesktopServices>();
}

// The caller keeps the message service alive for as long as the returned help service is used.
std::unique_ptr<HelpService> makeDesktopHelp(MessageBoxService& messages)
{
    return std::make_unique<DesktopHelp>(messages);
}

std::unique_ptr<ClipboardService> makeDesktopClipboard()
{
    return std::make_unique<DesktopClipboard>();
}

// The places are tried in order: the environment variable, the shared folder beside the program's
// folder, then the program's folder itself.
std::string dataFolder()
{
    // A variable that is set but empty counts as unset. Any other value is returned as it stands,
    // without a check that the folder exists.
    if (const char* env = std::getenv("VALMORA_DATA_DIR"); env && *env)
        return env;
    // The program's folder is known only once the application object exists; before that the
    // current folder stands in, so an early call can give a different result.
    const QString programDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const QString shared = QDir(programDir).filePath("../share/valmora");
    // For a program in "/opt/v/bin" this tests "/opt/v/bin/../share/valmora" and returns
    // "/opt/v/share/valmora".
    if (QFileInfo(shared).isDir())
        return qt::fromQ(QDir(shared).absolutePath());
    return qt::fromQ(programDir);
}

}  // namespace plat
