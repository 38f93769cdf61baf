#pragma once
// The open and save file dialogs. Each window keeps its own FileDialog, which
// remembers the file name its last use returned.
#include <string>
#include <utility>
#include <vector>

namespace plat {

class Form;

struct FileDialog {
    // Description and pattern pairs separated by "|":
    // "Valmora files (*.vlm)|*.vlm" or "Text (*.txt)|*.txt|All (*.*)|*.*".
    std::string filter;
    // 1 for the first pair of the filter.
    int filterIndex = 1;
    // The name shown when the dialog opens; the chosen path afterwards.
    std::string fileName;
    // The folder the dialog opens in; empty: the folder of fileName when it
    // names one, else the working folder.
    std::string folder;
    // The title of the dialog; empty: the desktop's own ("Open", "Save As").
    std::string dialogTitle;
    // Appended to a name typed without an extension when not empty ("vlm").
    std::string defaultExtension;
};

// The (description, pattern) pairs of a filter text; a trailing lone
// description is dropped.
std::vector<std::pair<std::string, std::string>> parseFileFilter(const std::string& filter);

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Show the dialog over the owner window (may be nullptr). On OK they store
    // the chosen path in dialog.fileName and the chosen filter in
    // dialog.filterIndex and return true; on Cancel they change nothing and
    // return false.
    virtual bool showOpen(FileDialog& dialog, Form* owner) = 0;
    virtual bool showSave(FileDialog& dialog, Form* owner) = 0;
};

}  // namespace plat
