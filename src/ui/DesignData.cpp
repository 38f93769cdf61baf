#include "ui/DesignData.h"

#include "data/ChoiceLists.h"
#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

namespace vm {

namespace {

void fill(plat::ComboBox& list, const ItemList& items)
{
    list.clear();
    for (const std::string& item : items)
        list.addItem(item);
}

// The position to keep of a list that may be empty.
int keptPosition(const plat::ComboBox& list)
{
    return list.listCount() > 0 ? list.listIndex() : 0;
}

}  // namespace

void RecountSpans(Program& program)
{
    liittolev& main = program.mainWindow.get();
    for (int i = 0; i < 4; ++i) {
        if (main.aukkoja(i).value()) {
            program.spanCount = static_cast<short>(i + 1);
            return;
        }
    }
}

void FillProfileLists(Program& program)
{
    if (program.ResultsVisible())
        program.HideResults();
    const int profile = program.sheetProfile;
    if (profile != 0 && profile != 1)
        return;
    liittolev& main = program.mainWindow.get();
    mitoitus& spans = program.spanWindow.get();

    plat::CheckBox& sameThickness = spans.samatChk(mitoitus::ThicknessRow);
    const int sameValue = sameThickness.value();

    main.tukileveys.setText(profile == 0 ? "50" : "100");
    main.tukitaipuma.setListIndex(profile == 0 ? 1 : 2);

    sameThickness.setValue(0);

    const ItemList thicknesses = SlabThicknessList(profile);
    const BarList& spanBars = SpanBarList(profile);
    const BarList& supportBars = SupportBarList(profile);
    const ItemList spanNames = BarNames(spanBars, program.languageBase);
    const ItemList supportNames = BarNames(supportBars, program.languageBase);

    for (int k = 0; k < program.spanCount && k < 4; ++k) {
        const int spanBar = keptPosition(spans.kenttäteräs(k));
        const int supportBar = k > 0 ? keptPosition(spans.tukiteräs(k - 1)) : 0;

        plat::ComboBox& thickness = spans.laatanpaksuus(k);
        const std::string typed = thickness.text();
        const int position = KeptThicknessPosition(profile, program.previousSheetProfile, thickness.listCount(),
                                                   thickness.listIndex());
        fill(thickness, thicknesses);
        thickness.setListIndex(position);
        // A typed thickness that is not one of the items stays when nothing
        // else takes its place.
        if (position < 0)
            thickness.setText(typed);

        fill(spans.kenttäteräs(k), spanBars.areas);
        fill(spans.kenttänimi(k), spanNames);
        if (k > 0) {
            fill(spans.tukiteräs(k - 1), supportBars.areas);
            fill(spans.tukinimi(k - 1), supportNames);
            spans.tukiteräs(k - 1).setListIndex(supportBar);
        }
        spans.kenttäteräs(k).setListIndex(spanBar);
    }

    sameThickness.setValue(sameValue);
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
    g.levypaksuusPosition = m.levypaksuus.listIndex();
    g.teräslaatu = m.teräslaatu.text();
    g.lisäteräs = m.lisäteräs.text();
    g.lisäteräsvarmuus = m.lisäteräsvarmuus.text();
    g.betonilaatu = m.betonilaatu.text();
    g.betonilaatuPosition = m.betonilaatu.listIndex();
    g.betoninvarmuus = m.betoninvarmuus.text();
    g.suhtkosteus = m.suhtkosteus.text();
    g.suhtkosteusPosition = m.suhtkosteus.listIndex();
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
        span.sallittutaipumaPosition = s.sallittutaipuma(i).listIndex();
        span.palonkestoaika = s.palonkestoaika(i).listIndex();
        span.palokuorma = s.palokuorma(i).text();
        span.LCPM = s.LCPM(i).text();
        span.kenttäteräs = s.kenttäteräs(i).text();
        span.kenttäteräsPosition = s.kenttäteräs(i).listIndex();
        span.kenttänimi = s.kenttänimi(i).text();
    }
    for (int j = 0; j < calc::kMaxSpans - 1; ++j) {
        f.supports[j].tukiteräs = s.tukiteräs(j).text();
        f.supports[j].tukiteräsPosition = s.tukiteräs(j).listIndex();
        f.supports[j].tukinimi = s.tukinimi(j).text();
    }
    f.kenttäsijainti = s.kenttäsijainti.text();
    f.kenttäsijaintiPosition = s.kenttäsijainti.listIndex();
    f.muuta = s.muuta.value();
    f.barSeparator = p.Text(725);
    return f;
}

}  // namespace vm
