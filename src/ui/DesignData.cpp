/*
 * Keeps the span count and the choice lists of the input windows in step with what is selected in
 * the main window. RecountSpans sets the count that bounds the loop of FillProfileLists, so after
 * a change of count it has to run first. Refilling empties a list, so each selection is read
 * before and set again after.
 */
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
    // An empty list gives 0, so a span filled for the first time starts on the first item.
    return list.listCount() > 0 ? list.listIndex() : 0;
}

}  // namespace

// Leaves previousSpanCount alone, so LayoutSpanWindow can still see that the count changed.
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
    // The results are hidden already when another profile number ends the work here.
    const int profile = program.sheetProfile;
    if (profile != 0 && profile != 1)
        return;
    liittolev& main = program.mainWindow.get();
    mitoitus& spans = program.spanWindow.get();

    plat::CheckBox& sameThickness = spans.samatChk(mitoitus::ThicknessRow);
    const int sameValue = sameThickness.value();

    main.tukileveys.setText(profile == 0 ? "50" : "100");
    main.tukitaipuma.setListIndex(profile == 0 ? 1 : 2);

    // The box is held at 0 during the refill and gets its value back in the last line; a return
    // added in between would leave it at 0.
    sameThickness.setValue(0);

    const ItemList thicknesses = SlabThicknessList(profile);
    const BarList& spanBars = SpanBarList(profile);
    const BarList& supportBars = SupportBarList(profile);
    const ItemList spanNames = BarNames(spanBars, program.languageBase);
    const ItemList supportNames = BarNames(supportBars, program.languageBase);

    // Support k - 1 lies to the left of span k, so three spans refill supports 0 and 1.
    for (int k = 0; k < program.spanCount && k < 4; ++k) {
        const int spanBar = keptPosition(spans.kenttäteräs(k));
        const int supportBar = k > 0 ? keptPosition(spans.tukiteräs(k - 1)) : 0;

        plat::ComboBox& thickness = spans.laatanpaksuus(k);
        // The text must be read before fill clears the list.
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
        // Areas and names are both refilled before the position is set.
        spans.kenttäteräs(k).setListIndex(spanBar);
    }

    sameThickness.setValue(sameValue);
}

}  // namespace vm
