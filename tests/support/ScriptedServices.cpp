/*
 * Answers the program's message boxes and file dialogs from queues filled by the test beforehand,
 * so nothing waits for a person. A request is matched against the front of its queue, recorded,
 * and answered. One that does not fit is also reported through onUnexpected, yet still gets an
 * answer so that the program can run on. ScriptedServices ties these parts together by pointing
 * the service pointers it inherits at its own members.
 */
#include "support/ScriptedServices.h"

namespace plat {

namespace {

// The answer to a box nobody expected: the most cautious button it has.
MsgAnswer cautiousAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    default: return MsgAnswer::Cancel;
    }
}

std::string describe(const MessageRequest& r)
{
    return "message box \"" + r.prompt + "\" (" + toString(r.buttons) + ", " + toString(r.icon) + ", title \"" +
           r.title + "\")";
}

}  // namespace

void ScriptedMessageBox::expect(MsgAnswer answer, std::optional<std::string> prompt)
{
    script_.push_back({answer, std::move(prompt)});
}

// Scripted answers come first, then the blanket answer from answerAll, and last the cautious one,
// which is reported as unexpected.
MsgAnswer ScriptedMessageBox::show(const MessageRequest& request)
{
    MessageRequest shown = request;
    if (shown.title.empty())
        shown.title = applicationName;
    if (!script_.empty()) {
        // The entry is copied because pop_front destroys the one in the queue.
        Expected next = script_.front();
        script_.pop_front();
        const bool matches = !next.prompt || *next.prompt == shown.prompt;
        shown_.push_back({shown, next.answer, matches});
        // A wrong prompt still uses up its entry and gets the scripted answer. Reading next.prompt
        // is valid here, because an entry without a prompt matches every box.
        if (!matches && onUnexpected)
            onUnexpected("unexpected " + describe(shown) + ", the script expected \"" + *next.prompt + "\"");
        return next.answer;
    }
    if (answerAll_) {
        shown_.push_back({shown, *answerAll_, true});
        return *answerAll_;
    }
    const MsgAnswer answer = cautiousAnswer(shown.buttons);
    shown_.push_back({shown, answer, false});
    if (onUnexpected)
        onUnexpected("unexpected " + describe(shown));
    return answer;
}

std::vector<std::string> ScriptedMessageBox::prompts() const
{
    std::vector<std::string> out;
    for (const Shown& s : shown_)
        out.push_back(s.request.prompt);
    return out;
}

// The handler in onUnexpected stays set, so boxes shown afterwards are still reported.
void ScriptedMessageBox::clear()
{
    script_.clear();
    shown_.clear();
    answerAll_.reset();
}

void ScriptedFileDialogs::expectOpen(std::optional<std::string> path)
{
    script_.push_back({Kind::Open, std::move(path)});
}

void ScriptedFileDialogs::expectSave(std::optional<std::string> path)
{
    script_.push_back({Kind::Save, std::move(path)});
}

bool ScriptedFileDialogs::showOpen(FileDialog& dialog, Form*)
{
    return answer(Kind::Open, dialog);
}

bool ScriptedFileDialogs::showSave(FileDialog& dialog, Form*)
{
    return answer(Kind::Save, dialog);
}

bool ScriptedFileDialogs::answer(Kind kind, FileDialog& dialog)
{
    const char* name = kind == Kind::Open ? "open" : "save";
    // A dialog of the wrong kind leaves the script untouched. With a save queued, an open request
    // is reported and cancelled, and the save entry still waits for its own dialog.
    if (script_.empty() || script_.front().kind != kind) {
        shown_.push_back({kind, dialog, false});
        if (onUnexpected)
            onUnexpected(std::string("unexpected ") + name + " dialog (file name \"" + dialog.fileName + "\")");
        return false;
    }
    Expected next = script_.front();
    script_.pop_front();
    // The record is made before fileName is overwritten, so it keeps the name the program
    // proposed.
    shown_.push_back({kind, dialog, next.path.has_value()});
    if (!next.path)
        return false;
    dialog.fileName = *next.path;
    return true;
}

ScriptedServices::ScriptedServices(const std::string& pdfPath)
{
    messageBox_ = &messages_;
    fileDialogs_ = &files_;
    clipboard_ = &clip_;
    help_ = &helpRecord_;
    desktop_ = &desk_;
    if (pdfPath.empty())
        useFailingPrinter();
    else
        usePdfPrinter(pdfPath);
}

ScriptedServices::~ScriptedServices() = default;

void ScriptedServices::usePdfPrinter(const std::string& path)
{
    // The assignment destroys the previous printer, so printer_ must be redirected right after it,
    // or it would point at a deleted object.
    printerOwned_ = makePdfPrinter(path);
    printer_ = printerOwned_.get();
    pdfPath_ = path;
}

void ScriptedServices::useFailingPrinter()
{
    printerOwned_ = std::make_unique<FailingPrinter>();
    printer_ = printerOwned_.get();
    pdfPath_.clear();
}

void ScriptedServices::setUnexpectedHandler(std::function<void(const std::string& what)> handler)
{
    // Both services need a handler of their own, so the first gets a copy and only the last use
    // moves it.
    messages_.onUnexpected = handler;
    files_.onUnexpected = std::move(handler);
}

}  // namespace plat
