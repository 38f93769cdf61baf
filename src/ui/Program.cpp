/*
 * Holds the program's windows through holders that make them from stored functions, and gives
 * other code short calls for the texts, the design run and the results window. The calls on the
 * results window go through its holder, so callers need not know the window's class. UnloadResults
 * hides the window before its holder unloads it.
 */
#include "ui/Program.h"

#include "data/Texts.h"
#include "files/Settings.h"
#include "results/Kestävyydet.h"
#include "results/tekniset.h"
#include "results/tuenta.h"
#include "platform/forms/Application.h"
#include "results/tulokset.h"
#include "ui/RunDesign.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"
#include "ui/aboutFrm.h"
#include "ui/laitteisto.h"
#include "ui/manifold.h"
#include "ui/osoite.h"
#include "ui/yhteys.h"

// The stored functions capture this, so the Program has to stay at one address for as long as its
// holders can make a window.
Program::Program(plat::Services& services_)
    : services(services_),
      mainWindow([this] { return std::make_unique<liittolev>(*this); }),
      spanWindow([this] { return std::make_unique<mitoitus>(*this); }),
      settingsDialog([this] { return std::make_unique<yhteys>(*this); }),
      aboutBox([this] { return std::make_unique<aboutFrm>(*this); }),
      requirementsDialog([this] { return std::make_unique<laitteisto>(*this); }),
      addressCard([this] { return std::make_unique<osoite>(*this); }),
      creditsDialog([this] { return std::make_unique<manifold>(*this); }),
      proppingWindow([this] { return std::make_unique<tuenta>(*this); }),
      sheetDataWindow([this] { return std::make_unique<tekniset>(*this); }),
      resistancesWindow([this] { return std::make_unique<Kestävyydet>(*this); }),
      resultsWindow([this] { return std::make_unique<tulokset>(*this); })
{
}

Program::~Program() = default;

// The text is looked up with the current languageBase at each call, so a caption set earlier keeps
// its old language until it is set again.
std::string Program::Text(int offset) const { return CatalogueText(languageBase, offset); }

bool Program::ResultsVisible() { return resultsWindow->visible(); }
void Program::LoadResults() { resultsWindow.load(); }
void Program::HideResults() { resultsWindow->hide(); }
void Program::RestoreResults()
{
    // Only a minimised window is changed; a maximised one keeps its size.
    if (resultsWindow->windowState() == plat::Form::WindowState::Minimised)
        resultsWindow->setWindowState(plat::Form::WindowState::Normal);
}
void Program::SetResultsCaption(const std::string& caption) { resultsWindow->setCaption(caption); }
void Program::SetResultsEnabled(bool on) { resultsWindow->setEnabled(on); }

void Program::UnloadResults()
{
    resultsWindow->hide();
    resultsWindow.unload();
}

void Program::ResultsPosition(double& left, double& top)
{
    left = resultsWindow->left();
    top = resultsWindow->top();
}

// The leading :: is needed: without it the name would find this member, which takes no argument.
void Program::RunDesign() { ::RunDesign(*this); }

void Program::End() { plat::endProgram(); }
