#pragma once
// Services for tests: message boxes answered from a script, file dialogs
// answered from a queue, a clipboard of its own, a PDF printer, and a record
// of everything the program asked for. Anything the script did not expect is
// reported to onUnexpected (a test fixture turns it into a test failure).
#include "platform/services/Services.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class ScriptedMessageBox : public MessageBoxService {
public:
    using MessageBoxService::show;

    struct Shown {
        MessageRequest request;
        MsgAnswer answer;
        bool expected;
    };

    // The next box is answered with the answer; when a prompt is given the box
    // must show exactly that prompt (else it is unexpected).
    void expect(MsgAnswer answer, std::optional<std::string> prompt = std::nullopt);
    // Every remaining box is answered this way, none is unexpected.
    void answerAll(MsgAnswer answer) { answerAll_ = answer; }

    MsgAnswer show(const MessageRequest& request) override;

    const std::vector<Shown>& shown() const { return shown_; }
    // The prompts shown, in order.
    std::vector<std::string> prompts() const;
    size_t pending() const { return script_.size(); }
    void clear();

    std::function<void(const std::string& what)> onUnexpected;

private:
    struct Expected {
        MsgAnswer answer;
        std::optional<std::string> prompt;
    };
    std::deque<Expected> script_;
    std::optional<MsgAnswer> answerAll_;
    std::vector<Shown> shown_;
};

class ScriptedFileDialogs : public FileDialogService {
public:
    enum class Kind { Open, Save };
    struct Shown {
        Kind kind;
        FileDialog dialog;  // as it stood when the dialog opened
        bool chosen;
    };

    // The next dialog (of the kind) returns this path; std::nullopt: the user cancels.
    void expectOpen(std::optional<std::string> path);
    void expectSave(std::optional<std::string> path);

    bool showOpen(FileDialog& dialog, Form* owner) override;
    bool showSave(FileDialog& dialog, Form* owner) override;

    const std::vector<Shown>& shown() const { return shown_; }
    size_t pending() const { return script_.size(); }

    std::function<void(const std::string& what)> onUnexpected;

private:
    bool answer(Kind kind, FileDialog& dialog);
    struct Expected {
        Kind kind;
        std::optional<std::string> path;
    };
    std::deque<Expected> script_;
    std::vector<Shown> shown_;
};

class ScriptedClipboard : public ClipboardService {
public:
    void setText(const std::string& text) override { text_ = text; ++writes_; }
    std::string text() const override { return text_; }
    int writes() const { return writes_; }

private:
    std::string text_;
    int writes_ = 0;
};

class ScriptedHelp : public HelpService {
public:
    struct Call {
        bool contents;  // false: help on help
        std::string file;
    };
    bool showContents(const std::string& helpFile) override
    {
        calls_.push_back({true, helpFile});
        return !missing_;
    }
    bool showHelpOnHelp(const std::string& helpFile) override
    {
        calls_.push_back({false, helpFile});
        return !missing_;
    }
    const std::vector<Call>& calls() const { return calls_; }
    // From now on the help files are missing (or there again).
    void setMissing(bool missing) { missing_ = missing; }

private:
    std::vector<Call> calls_;
    bool missing_ = false;
};

class ScriptedDesktop : public DesktopService {
public:
    void beep() override { ++beeps_; }
    void setScreenPointer(MousePointer pointer) override
    {
        pointer_ = pointer;
        if (pointer == MousePointer::Busy)
            ++busyCount_;
    }
    MousePointer screenPointer() const override { return pointer_; }
    int beeps() const { return beeps_; }
    // How often the busy pointer was set.
    int busyCount() const { return busyCount_; }

private:
    int beeps_ = 0;
    int busyCount_ = 0;
    MousePointer pointer_ = MousePointer::Default;
};

// A printer that fails at its first use, as when there is no default printer.
class FailingPrinter : public Printer {
public:
    double pageWidth() override { fail(); return 0; }
    double pageHeight() override { fail(); return 0; }
    double fontSize() const override { return size_; }
    void setFontSize(double points) override { size_ = points; fail(); }
    double currentX() const override { return 0; }
    double currentY() const override { return 0; }
    void setCurrentX(double) override { fail(); }
    void setCurrentY(double) override { fail(); }
    double textWidth(const std::string&) override { fail(); return 0; }
    double textHeight(const std::string&) override { fail(); return 0; }
    double averageCharWidth() override { fail(); return 0; }
    void printText(const std::string&) override { fail(); }
    void endLine() override { fail(); }
    void line(double, double, double, double) override { fail(); }
    void printForm(Form&) override { fail(); }
    void newPage() override { fail(); }
    void endDoc() override { fail(); }
    void killDoc() override {}

private:
    [[noreturn]] static void fail() { throw PrinterError("no default printer"); }
    double size_ = 10;
};

class ScriptedServices : public Services {
public:
    // The printer writes a PDF file at pdfPath (the tests' printer); an empty
    // path gives a FailingPrinter.
    explicit ScriptedServices(const std::string& pdfPath = {});
    ~ScriptedServices() override;

    ScriptedMessageBox& messages() { return messages_; }
    ScriptedFileDialogs& files() { return files_; }
    ScriptedClipboard& clip() { return clip_; }
    ScriptedHelp& helpCalls() { return helpRecord_; }
    ScriptedDesktop& desk() { return desk_; }
    // Replaces the printer (a new PDF path, or a failing one).
    void usePdfPrinter(const std::string& path);
    void useFailingPrinter();
    const std::string& pdfPath() const { return pdfPath_; }

    // Routes every unexpected message box or dialog to the handler.
    void setUnexpectedHandler(std::function<void(const std::string& what)> handler);

private:
    ScriptedMessageBox messages_;
    ScriptedFileDialogs files_;
    ScriptedClipboard clip_;
    ScriptedHelp helpRecord_;
    ScriptedDesktop desk_;
    std::unique_ptr<Printer> printerOwned_;
    std::string pdfPath_;
};

}  // namespace plat
