/*
 * Carries the design inputs between the controls of the two input windows and one plain structure,
 * and refills the thickness and bar lists when the sheet profile changes. Reading is a straight
 * copy of texts, positions and check values, without parsing. Writing is a chain of counted steps
 * that stops at the first refused value or at a given number of steps. Order matters there,
 * because lists depend on the profile and the "same for all spans" flags copy values between spans
 * as they are switched on.
 */
#include "ui/DesignData.h"

#include "data/ChoiceLists.h"
#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <algorithm>

namespace vm {

namespace {

// The old items and the selection go with clear(), so a caller that wants to keep a position or a
// typed text must read it first.
void fill(plat::ComboBox& list, const ItemList& items)
{
    list.clear();
    for (const std::string& item : items)
        list.addItem(item);
}

// The position to keep of a list that may be empty.
int keptPosition(const plat::ComboBox& list)
{
    // An empty list yields 0, so its first filling selects the first item.
    return list.listCount() > 0 ? list.listIndex() : 0;
}

// The steps of one write: each takes its value (true) or refuses it.
class StepWriter {
public:
    // A negative step count means no limit; 0 writes nothing.
    StepWriter(FieldsWritten& written, int steps) : written_(written), limit_(steps) {}

    // Once a step is refused or the limit is reached, later steps do nothing, so callers need no
    // checks between them. A refused step is not counted: if the third step refuses, steps stays
    // at 2.
    template <class Write>
    void step(Write&& write)
    {
        if (stopped())
            return;
        if (!write()) {
            written_.refused = true;
            return;
        }
        ++written_.steps;
    }

    bool stopped() const { return written_.refused || (limit_ >= 0 && written_.steps >= limit_); }

private:
    // Progress goes straight into the caller's object, which must outlive the writer.
    FieldsWritten& written_;
    int limit_;
};

template <class Options>
bool selectOption(Options& options, int count, int index)
{
    // A span count of 0 arrives here as index -1 and is refused before the array is indexed.
    if (index < 0 || index >= count)
        return false;
    options(index).setValue(true);
    return true;
}

// Every list written by its position has an item selected, and the check
// boxes written are never greyed.
bool selectPosition(plat::ComboBox& list, int position)
{
    // Position -1, a list without a selection, is refused too.
    if (position < 0 || position >= list.listCount())
        return false;
    list.setListIndex(position);
    return true;
}

// Needs an exact match and takes the first of equal items. Without a match the selection stays and
// the step is refused.
bool selectItem(plat::ComboBox& list, const std::string& text)
{
    const auto& items = list.items();
    const auto found = std::find(items.begin(), items.end(), text);
    if (found == items.end())
        return false;
    list.setListIndex(static_cast<int>(found - items.begin()));
    return true;
}

bool setCheck(plat::CheckBox& box, int value)
{
    if (value < 0 || value > 1)
        return false;
    box.setValue(value);
    return true;
}

// The returned function holds references to the box and the text, so it must run while both exist.
// The callers pass it straight to step(), which runs it at once. It accepts any text, even an
// empty one.
template <class Box>
auto setText(Box& box, const std::string& text)
{
    return [&box, &text] {
        box.setText(text);
        return true;
    };
}

}  // namespace

// The first option that is set decides, option 2 giving three spans. With none set the old count
// stays.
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
    // Comes before the profile check, so the results are hidden even when the profile is neither 0
    // nor 1.
    if (program.ResultsVisible())
        program.HideResults();
    const int profile = program.sheetProfile;
    if (profile != 0 && profile != 1)
        return;
    liittolev& main = program.mainWindow.get();
    mitoitus& spans = program.spanWindow.get();

    // The flag is off while the lists change, so that each span keeps its own thickness. Its old
    // value returns at the end.
    plat::CheckBox& sameThickness = spans.samatChk(mitoitus::ThicknessRow);
    const int sameValue = sameThickness.value();

    // Replaces the support width and the deflection choice on every call, including values the
    // user has set.
    main.tukileveys.setText(profile == 0 ? "50" : "100");
    main.tukitaipuma.setListIndex(profile == 0 ? 1 : 2);

    sameThickness.setValue(0);

    const ItemList thicknesses = SlabThicknessList(profile);
    const BarList& spanBars = SpanBarList(profile);
    const BarList& supportBars = SupportBarList(profile);
    const ItemList spanNames = BarNames(spanBars, program.languageBase);
    const ItemList supportNames = BarNames(supportBars, program.languageBase);

    // Span k goes with the support before it, k - 1, and span 0 has none. Three spans therefore
    // refill supports 0 and 1.
    for (int k = 0; k < program.spanCount && k < 4; ++k) {
        // Bars are kept by position, not by name or area: position 2 stays position 2 in the new
        // profile's list. Positions must be read before the lists are filled.
        const int spanBar = keptPosition(spans.kenttäteräs(k));
        const int supportBar = k > 0 ? keptPosition(spans.tukiteräs(k - 1)) : 0;

        plat::ComboBox& thickness = spans.laatanpaksuus(k);
        const std::string typed = thickness.text();
        // Uses the count and the selection of the old list, so it has to precede fill().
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
            // Selected once the area and name lists both hold the new items, so nothing that
            // reacts to the selection meets an old name list.
            spans.tukiteräs(k - 1).setListIndex(supportBar);
        }
        spans.kenttäteräs(k).setListIndex(spanBar);
    }

    sameThickness.setValue(sameValue);
}

// Texts are taken as typed, valid or not. Many lists give their position as well as their text,
// because WriteDesignFields restores most lists by position.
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

    // Reads all kMaxSpans spans whatever the span count is, so fields beyond it are carried along
    // too.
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
    // There is one inner support fewer than there are spans.
    for (int j = 0; j < calc::kMaxSpans - 1; ++j) {
        f.supports[j].tukiteräs = s.tukiteräs(j).text();
        f.supports[j].tukiteräsPosition = s.tukiteräs(j).listIndex();
        f.supports[j].tukinimi = s.tukinimi(j).text();
    }
    f.kenttäsijainti = s.kenttäsijainti.text();
    f.kenttäsijaintiPosition = s.kenttäsijainti.listIndex();
    f.muuta = s.muuta.value();
    for (int row = 0; row < 9; ++row)
        f.samatChk[row] = s.samatChk(row).value();
    f.barSeparator = p.Text(725);
    return f;
}

// With n spans a full write takes 30 + 10n steps, plus n when the bond lengths are given: 50 or 52
// for two spans. Adding or moving a step changes what a given limit covers.
void WriteDesignFields(Program& p, const calc::DesignFields& f, FieldsWritten& written, int steps)
{
    liittolev& m = p.mainWindow.get();
    mitoitus& s = p.spanWindow.get();
    // Clears what an earlier write left, which would otherwise count towards the limit.
    written = {};
    StepWriter w(written, steps);
    const calc::GeneralFields& g = f.general;

    // The profile goes first: FillProfileLists replaces tukileveys and tukitaipuma, so choosing it
    // after them could lose their values.
    w.step([&] { return selectOption(m.liittolevy, 2, g.sheetProfile); });
    w.step([&] { return selectOption(m.aukkoja, 4, f.spanCount - 1); });
    w.step([&] { return selectPosition(m.levypaksuus, g.levypaksuusPosition); });
    // Restored by text, unlike the sheet thickness before it, so the item must exist in the list
    // word for word.
    w.step([&] { return selectItem(m.teräslaatu, g.teräslaatu); });
    w.step(setText(m.lisäteräs, g.lisäteräs));
    w.step(setText(m.lisäteräsvarmuus, g.lisäteräsvarmuus));
    w.step(setText(m.betoninvarmuus, g.betoninvarmuus));
    w.step([&] { return selectPosition(m.suhtkosteus, g.suhtkosteusPosition); });
    w.step(setText(m.Ikäkuormitettaessa, g.Ikäkuormitettaessa));
    w.step([&] { return selectPosition(m.betonilaatu, g.betonilaatuPosition); });
    w.step([&] { return setCheck(m.maaritaviruma, g.maaritaviruma); });
    w.step(setText(m.viruma, g.viruma));
    w.step(setText(m.kutistuma, g.kutistuma));
    w.step(setText(m.tukileveys, g.tukileveys));
    w.step(setText(m.työtuki, g.työtuki));
    w.step(setText(m.tukitaipuma, g.tukitaipuma));
    w.step(setText(m.omapainovarmuus, g.omapainovarmuus));
    w.step(setText(m.palovarmuus, g.palovarmuus));
    w.step(setText(m.hyötyvarmuus, g.hyötyvarmuus));

    // The spans one at a time: nothing is copied between them meanwhile.
    const int n = std::clamp<int>(f.spanCount, 0, calc::kMaxSpans);
    // Clearing all nine flags counts as a single step.
    w.step([&] {
        for (int row = 0; row < 9; ++row)
            s.samatChk(row).setValue(0);
        return true;
    });
    for (int k = 0; k < n; ++k) {
        const calc::SpanFields& span = f.spans[k];
        w.step(setText(s.jannemitta(k), span.jannemitta));
        w.step(setText(s.laatanpaksuus(k), span.laatanpaksuus));
        w.step(setText(s.hyötykuorma(k), span.hyötykuorma));
        w.step(setText(s.pitkäaikaisosuus(k), span.pitkäaikaisosuus));
        w.step(setText(s.pintalaatanpaksuus(k), span.pintalaatanpaksuus));
        w.step([&] { return selectPosition(s.sallittutaipuma(k), span.sallittutaipumaPosition); });
        w.step([&] { return selectPosition(s.palonkestoaika(k), span.palonkestoaika); });
        w.step(setText(s.palokuorma(k), span.palokuorma));
    }

    // Switching a flag on copies span 0's value of its row to the others.
    for (int row = 0; row < 9; ++row)
        w.step([&] {
            // Anything but 1 counts as off, so a flag is never refused. The spans are already
            // written, and a flag that is on makes the others follow span 0.
            s.samatChk(row).setValue(f.samatChk[row] == 1 ? 1 : 0);
            return true;
        });
    w.step([&] { return selectPosition(s.kenttäsijainti, f.kenttäsijaintiPosition); });
    // Span bars and support bars alternate, and the last span has no support after it: three spans
    // give span 0, support 0, span 1, support 1, span 2.
    for (int k = 0; k < n; ++k) {
        w.step([&] { return selectPosition(s.kenttäteräs(k), f.spans[k].kenttäteräsPosition); });
        if (k < n - 1)
            w.step([&] { return selectPosition(s.tukiteräs(k), f.supports[k].tukiteräsPosition); });
    }

    // Tells a step that ran from one that was skipped or refused, which the value of f.muuta alone
    // cannot show.
    bool muutaSet = false;
    w.step([&] {
        if (!setCheck(s.muuta, f.muuta))
            return false;
        muutaSet = true;
        // With the box on, the bond length flag is cleared so that each span can take its own
        // length below. With it off, the fields are emptied, disabled and greyed.
        if (f.muuta == 1) {
            s.samatChk(mitoitus::BondLengthRow).setValue(0);
        } else {
            for (int k = 0; k < n; ++k) {
                s.LCPM(k).setText("");
                s.LCPM(k).setEnabled(false);
                s.LCPM(k).setBackColour(plat::Colour::rgb(192, 192, 192));
            }
        }
        return true;
    });
    if (!muutaSet || f.muuta != 1)
        return;
    // Counts the lengths really written. If the limit stops the write after two of three, the flag
    // stays off and nothing is copied over the rest.
    int bondLengths = 0;
    for (int k = 0; k < n; ++k)
        w.step([&] {
            s.LCPM(k).setText(f.spans[k].LCPM);
            s.LCPM(k).setEnabled(true);
            s.LCPM(k).setBackColour(plat::Colour::windowBackground());
            ++bondLengths;
            return true;
        });
    // Not a step of its own, so it adds nothing to the count.
    if (bondLengths == n)
        s.samatChk(mitoitus::BondLengthRow).setValue(f.samatChk[mitoitus::BondLengthRow] == 1 ? 1 : 0);
}

}  // namespace vm
