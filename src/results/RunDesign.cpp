#include "results/RunDesign.h"

#include "calc/DesignRun.h"
#include "results/ChartTexts.h"
#include "results/tulokset.h"
#include "ui/DesignData.h"
#include "ui/Menus.h"
#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

namespace vm {

namespace {

// The control a failed check names.
plat::Control& failingControl(Program& p, const calc::InputFailure& failure)
{
    using calc::Field;
    liittolev& m = p.mainWindow.get();
    mitoitus& s = p.spanWindow.get();
    const int i = failure.span < 0 ? 0 : failure.span;
    switch (failure.field) {
    case Field::jannemitta: return s.jannemitta(i);
    case Field::laatanpaksuus: return s.laatanpaksuus(i);
    case Field::hyötykuorma: return s.hyötykuorma(i);
    case Field::pitkäaikaisosuus: return s.pitkäaikaisosuus(i);
    case Field::pintalaatanpaksuus: return s.pintalaatanpaksuus(i);
    case Field::palokuorma: return s.palokuorma(i);
    case Field::LCPM: return s.LCPM(i);
    case Field::työtuki: return m.työtuki;
    case Field::tukitaipuma: return m.tukitaipuma;
    case Field::tukileveys: return m.tukileveys;
    case Field::Ikäkuormitettaessa: return m.Ikäkuormitettaessa;
    case Field::teräslaatu: return m.teräslaatu;
    case Field::lisäteräs: return m.lisäteräs;
    case Field::hyötyvarmuus: return m.hyötyvarmuus;
    case Field::omapainovarmuus: return m.omapainovarmuus;
    case Field::palovarmuus: return m.palovarmuus;
    case Field::lisäteräsvarmuus: return m.lisäteräsvarmuus;
    case Field::betoninvarmuus: return m.betoninvarmuus;
    case Field::Tartuntavarmuus: return m.Tartuntavarmuus;
    case Field::maaritaviruma: return m.maaritaviruma;
    }
    return s.jannemitta(0);
}

// The window of the failing field comes to the front with the field focused;
// a field of a hidden window is only recorded as its window's active control.
void focusField(Program& p, const calc::InputFailure& failure)
{
    plat::Control& control = failingControl(p, failure);
    plat::Form& window = control.form();
    if (window.visible())
        window.setFocus();
    control.setFocus();
}

}  // namespace

void ShowDesignMessage(Program& program, const calc::DesignMessage& message)
{
    const plat::MsgIcon icon =
        message.icon == calc::MessageIcon::Exclamation ? plat::MsgIcon::Exclamation : plat::MsgIcon::None;
    program.services.msgBox(message.prompt, plat::MsgButtons::Ok, icon, message.title);
}

namespace {

void designRun(Program& p)
{
    // Until this run completes, nothing offers the last run's records as the
    // resistances of the slab (an opened project may have enabled the items
    // by its results flag): the items are off, and only a run that designs
    // every span turns them on again (through the results window).
    SetResistancesMenuItems(p, false);

    calc::DesignFields fields = ReadDesignFields(p);
    const calc::TextSource texts = calc::catalogueTexts(p.languageBase);
    const calc::DesignRun run = calc::RunDesign(fields, texts, p.lastRun.records);

    mitoitus& s = p.spanWindow.get();
    for (const int i : run.start.shareSetToZero)
        s.pitkäaikaisosuus(i).setText("0");
    liittolev& m = p.mainWindow.get();
    if (run.start.creepText)
        m.viruma.setText(*run.start.creepText);
    if (run.start.shrinkageText)
        m.kutistuma.setText(*run.start.shrinkageText);

    if (!run.result) {
        for (const calc::RunMessage& message : run.messages())
            ShowDesignMessage(p, message.message);
        if (run.start.failure)
            focusField(p, *run.start.failure);
        return;
    }

    // The results window stays hidden while the boxes of the run are shown
    // and the result goes into it.
    tulokset& results = p.resultsWindow.get();
    results.hide();
    results.LayoutResultsChart(fields);
    p.lastRun = *run.result;
    for (const calc::RunMessage& message : run.messages())
        ShowDesignMessage(p, message.message);
    results.ShowDesignResult(p.lastRun);
    if (!p.lastRun.completed())
        return;
    FitChartTexts(results);
    results.setCaption(p.Text(903) + p.ProjectTitle());
    results.show();
    results.setFocus();
    // F6 of the other two windows reaches the results from now on; while a
    // later change hides the window, the entry does nothing.
    SetResultsWindowItems(p, true);
}

}  // namespace

void RunDesign(Program& p)
{
    try {
        designRun(p);
    } catch (const std::exception&) {
        // Whatever stopped the run, the user hears of it, and nothing of it is
        // offered as a result: the results window is hidden and the
        // Resistances items are off. The fields keep what they hold.
        if (p.resultsWindow.isLoaded())
            p.HideResults();
        SetResistancesMenuItems(p, false);
        p.services.msgBox(p.Text(1065), plat::MsgButtons::Ok, plat::MsgIcon::Exclamation, plat::applicationName);
    }
}

}  // namespace vm
