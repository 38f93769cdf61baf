#include "results/RunDesign.h"

#include "calc/DesignRun.h"
#include "results/ChartTexts.h"
#include "results/tulokset.h"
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

calc::DesignFields ReadDesignFields(Program& p)
{
    liittolev& m = p.mainWindow.get();
    mitoitus& s = p.spanWindow.get();
    calc::DesignFields f;
    f.spanCount = p.spanCount;

    calc::GeneralFields& g = f.general;
    g.sheetProfile = p.sheetProfile;
    g.levypaksuus = m.levypaksuus.text();
    g.teräslaatu = m.teräslaatu.text();
    g.lisäteräs = m.lisäteräs.text();
    g.lisäteräsvarmuus = m.lisäteräsvarmuus.text();
    g.betonilaatu = m.betonilaatu.text();
    g.betoninvarmuus = m.betoninvarmuus.text();
    g.suhtkosteus = m.suhtkosteus.text();
    g.Ikäkuormitettaessa = m.Ikäkuormitettaessa.text();
    g.maaritaviruma = m.maaritaviruma.value();
    g.viruma = m.viruma.text();
    g.kutistuma = m.kutistuma.text();
    g.tukileveys = m.tukileveys.text();
    g.työtuki = m.työtuki.text();
    g.tukitaipuma = m.tukitaipuma.text();
    g.omapainovarmuus = m.omapainovarmuus.text();
    g.hyötyvarmuus = m.hyötyvarmuus.text();
    g.palovarmuus = m.palovarmuus.text();
    g.Tartuntavarmuus = m.Tartuntavarmuus.text();
    g.laattakaistanleveys = m.laattakaistanleveys.caption();

    for (int i = 0; i < calc::kMaxSpans; ++i) {
        calc::SpanFields& span = f.spans[i];
        span.jannemitta = s.jannemitta(i).text();
        span.laatanpaksuus = s.laatanpaksuus(i).text();
        span.hyötykuorma = s.hyötykuorma(i).text();
        span.pitkäaikaisosuus = s.pitkäaikaisosuus(i).text();
        span.pintalaatanpaksuus = s.pintalaatanpaksuus(i).text();
        span.sallittutaipuma = s.sallittutaipuma(i).text();
        span.palonkestoaika = s.palonkestoaika(i).listIndex();
        span.palokuorma = s.palokuorma(i).text();
        span.LCPM = s.LCPM(i).text();
        span.kenttäteräs = s.kenttäteräs(i).text();
        span.kenttänimi = s.kenttänimi(i).text();
    }
    for (int j = 0; j < calc::kMaxSpans - 1; ++j) {
        f.supports[j].tukiteräs = s.tukiteräs(j).text();
        f.supports[j].tukinimi = s.tukinimi(j).text();
    }
    f.kenttäsijainti = s.kenttäsijainti.text();
    f.muuta = s.muuta.value();
    f.barSeparator = p.Text(725);
    return f;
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
    const calc::DesignRunStart start = calc::StartDesignRun(fields, texts);

    mitoitus& s = p.spanWindow.get();
    for (const int i : start.shareSetToZero)
        s.pitkäaikaisosuus(i).setText("0");
    liittolev& m = p.mainWindow.get();
    if (start.creepText)
        m.viruma.setText(*start.creepText);
    if (start.shrinkageText)
        m.kutistuma.setText(*start.shrinkageText);

    if (!start.proceed) {
        if (start.message)
            ShowDesignMessage(p, *start.message);
        if (start.failure)
            focusField(p, *start.failure);
        return;
    }

    tulokset& results = p.resultsWindow.get();
    results.hide();
    results.LayoutResultsChart();
    if (!p.calculation.CalculateAllSpans(fields, results, texts))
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
