#include "ui/Program.h"

#include "data/Texts.h"
#include "files/Settings.h"
#include "platform/forms/Application.h"
#include "results/tulokset.h"
#include "ui/RunDesign.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

Program::Program(plat::Services& services_)
    : services(services_),
      mainWindow([this] { return std::make_unique<liittolev>(*this); }),
      spanWindow([this] { return std::make_unique<mitoitus>(*this); }),
      resultsWindow([this] { return std::make_unique<tulokset>(*this); })
{
}

Program::~Program() = default;

std::string Program::Text(int offset) const { return CatalogueText(languageBase, offset); }

bool Program::ResultsVisible() { return resultsWindow->visible(); }
void Program::LoadResults() { resultsWindow.load(); }
void Program::HideResults() { resultsWindow->hide(); }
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

void Program::RunDesign() { ::RunDesign(*this); }

void Program::End() { plat::endProgram(); }
