#include "ui/NewProject.h"

#include "calc/SheetProfile.h"
#include "data/ChoiceLists.h"
#include "files/Settings.h"
#include "ui/WindowSettings.h"
#include "platform/locale/Format.h"
#include "ui/Menus.h"
#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

namespace vm {

namespace {

void fill(plat::ComboBox& list, const ItemList& items, int position)
{
    list.clear();
    for (const std::string& item : items)
        list.addItem(item);
    list.setListIndex(position);
}

// The span-count option of a stored count: 1 to 3 spans, anything else four.
int spanCountOption(int stored) { return stored >= 1 && stored <= 3 ? stored - 1 : 3; }

}  // namespace

void NewProject(Program& program)
{
    liittolev& main = program.mainWindow.get();
    mitoitus& spans = program.spanWindow.get();

    // 1 to 4: the steel grade flag, the rib voids, no span count yet, titles.
    const short steelGradeFlag = files::ReadSteelGradeFlag();
    program.ribVoidDepth[0] = calc::ribVoidDepth(0);
    program.ribVoidDepth[1] = calc::ribVoidDepth(1);
    program.spanCount = 0;
    const std::string newTitle = program.Text(909);
    main.setCaption(program.Text(901) + newTitle);
    if (program.ResultsVisible())
        program.SetResultsCaption(program.Text(903) + newTitle);
    spans.setCaption(program.Text(902) + newTitle);

    // 5 and 6: menu items of a saved project or of results; no path.
    DisableProjectMenuItems(program);
    program.projectPath.clear();
    program.previousSpanCount = 0;
    program.sheetProfile = 0;

    // 7 to 14: the general data.
    main.lisäteräsvarmuus.setText(plat::formatFixed(1.15));
    main.betoninvarmuus.setText(plat::formatFixed(1.50));
    main.omapainovarmuus.setText(plat::formatFixed(1.35));
    main.hyötyvarmuus.setText(plat::formatFixed(1.50));
    main.palovarmuus.setText(plat::formatFixed(1.00));
    main.Tartuntavarmuus.setText(plat::formatFixed(1.50));
    fill(main.tukitaipuma, PropDeflectionList(), 1);
    main.liittolevy(0).setValue(true);
    fill(main.levypaksuus, SheetThicknessList(), 0);
    fill(main.betonilaatu, ConcreteGradeList(), 0);
    fill(main.suhtkosteus, HumidityList(), 0);
    main.Ikäkuormitettaessa.setText("28");
    fill(main.työtuki, PropFactorList(), 2);
    fill(main.teräslaatu, SteelGradeList(steelGradeFlag), SteelGradeDefaultPosition(steelGradeFlag));
    main.maaritaviruma.setValue(0);
    main.viruma.setText("");
    main.kutistuma.setText("");
    ReadDesignDefaults(main);
    ApplyCreepOption(main, main.maaritaviruma.value());

    // 15 to 17: the span lists and values of all four spans.
    for (int k = 0; k < 4; ++k)
        fill(spans.sallittutaipuma(k), DeflectionLimitList(), 1);
    short fireTime = files::ReadFireTimeSetting();
    const ItemList fireTimes = FireTimeList();
    // A stored preset outside the list is taken as the default, 30 min.
    if (fireTime < 0 || fireTime >= static_cast<short>(fireTimes.size()))
        fireTime = 1;
    for (int k = 0; k < 4; ++k)
        fill(spans.palonkestoaika(k), fireTimes, fireTime);
    for (int k = 0; k < 4; ++k) {
        spans.hyötykuorma(k).setText(plat::formatFixed(1.50));
        spans.pitkäaikaisosuus(k).setText("30");
        fill(spans.pintalaatanpaksuus(k), ScreedThicknessList(), 0);
    }

    // 18: the span count, laid out afresh whatever was selected before.
    main.aukkoja(spanCountOption(files::ReadSpanCountSetting())).setValue(true);

    // 19 to 25: the rest of the span data.
    fill(spans.kenttäsijainti, BarDistanceList(), 1);
    for (int k = 0; k < 4; ++k) {
        spans.jannemitta(k).setText("");
        spans.palokuorma(k).setText("");
    }
    spans.samatChk(mitoitus::SpanLengthRow).setValue(0);
    for (int r = 1; r <= 7; ++r)
        spans.samatChk(r).setValue(1);
    spans.laatanpaksuus(0).setListIndex(4);
    for (int k = 0; k < 4; ++k)
        if (spans.kenttäteräs(k).listCount() > 0)
            spans.kenttäteräs(k).setListIndex(0);
    for (int j = 0; j < 3; ++j)
        if (spans.tukiteräs(j).listCount() > 0)
            spans.tukiteräs(j).setListIndex(0);
    spans.muuta.setValue(0);
    for (int k = 0; k < 4; ++k) {
        spans.LCPM(k).setEnabled(false);
        spans.LCPM(k).setText("");
        spans.LCPM(k).setBackColour(spans.ylaPnl.backColour());
    }
    spans.samatChk(mitoitus::BondLengthRow).setEnabled(false);
    spans.samatChk(mitoitus::BondLengthRow).setValue(0);

    // 26 and 27.
    if (program.ResultsVisible())
        program.HideResults();
    DisableResistancesMenuItems(program);
}

}  // namespace vm
