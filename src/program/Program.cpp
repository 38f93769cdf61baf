/*
 * Gives the rest of the program its texts, its project title and access to the results window, and
 * starts the two installed commands. The results methods go through the window's slot, whose first
 * use creates the window hidden, so even asking whether it is visible can create it. Both commands
 * must be installed before RunDesign or PrintDesignReport is called.
 */
#include "program/Program.h"

#include "data/Texts.h"
#include "files/ShortFileTitle.h"
#include "platform/forms/Application.h"

#include <stdexcept>

namespace vm {

Program::Program(plat::Services& services_) : services(services_) {}

Program::~Program() = default;

std::string Program::Text(int offset) const { return CatalogueText(languageBase, offset); }

std::string Program::ProjectTitle() const
{
    return projectPath.empty() ? Text(909) : ShortFileTitle(projectPath);
}

bool Program::ResultsVisible() { return resultsWindow.form().visible(); }
void Program::LoadResults() { resultsWindow.loadForm(); }
void Program::HideResults() { resultsWindow.form().hide(); }
void Program::RestoreResults()
{
    plat::Form& results = resultsWindow.form();
    // A window in any state other than minimised is left as it is.
    if (results.windowState() == plat::Form::WindowState::Minimised)
        results.setWindowState(plat::Form::WindowState::Normal);
}
void Program::SetResultsCaption(const std::string& caption) { resultsWindow.form().setCaption(caption); }
void Program::SetResultsEnabled(bool on) { resultsWindow.form().setEnabled(on); }

void Program::UnloadResults()
{
    resultsWindow.form().hide();
    resultsWindow.unload();
}

void Program::ResultsPosition(double& left, double& top)
{
    plat::Form& results = resultsWindow.form();
    left = results.left();
    top = results.top();
}

namespace {

void run(const std::function<void(Program&)>& command, Program& program, const char* what)
{
    // Calling an empty std::function would throw std::bad_function_call; this error also names the
    // command that is absent.
    if (!command)
        throw std::logic_error(std::string("no ") + what + " was installed in the program");
    command(program);
}

}  // namespace

void Program::RunDesign() { run(runDesignCommand, *this, "design run"); }
void Program::PrintDesignReport() { run(printReportCommand, *this, "report command"); }

void Program::End() { plat::endProgram(); }

}  // namespace vm
