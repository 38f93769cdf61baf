/*
 * Carries settings between the settings file and the windows. Design defaults travel as one
 * files::DesignDefaults record, in the same field order both ways, and Exit wraps that record in a
 * larger one with the window places, span count, fire time and language. Both windows must still
 * hold their fields when the settings are saved.
 */
#include "ui/WindowSettings.h"

#include "files/Settings.h"
#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

namespace vm {

namespace {

files::DesignDefaults defaultsOf(liittolev& w)
{
    files::DesignDefaults d;
    d.steelSafetyFactor = w.lisäteräsvarmuus.text();
    d.concreteSafetyFactor = w.betoninvarmuus.text();
    d.freeCreep = w.maaritaviruma.value();
    d.creep = w.viruma.text();
    d.shrinkage = w.kutistuma.text();
    d.ownWeightSafety = w.omapainovarmuus.text();
    d.fireSafety = w.palovarmuus.text();
    d.liveLoadSafety = w.hyötyvarmuus.text();
    d.steelStrength = w.lisäteräs.text();
    return d;
}

}  // namespace

void ReadDesignDefaults(liittolev& w)
{
    const files::DesignDefaults d = files::ReadDesignDefaults();
    w.lisäteräsvarmuus.setText(d.steelSafetyFactor);
    w.betoninvarmuus.setText(d.concreteSafetyFactor);
    w.maaritaviruma.setValue(d.freeCreep);
    w.viruma.setText(d.creep);
    w.kutistuma.setText(d.shrinkage);
    ApplyCreepOption(w, d.freeCreep);
    w.omapainovarmuus.setText(d.ownWeightSafety);
    w.palovarmuus.setText(d.fireSafety);
    w.hyötyvarmuus.setText(d.liveLoadSafety);
    w.lisäteräs.setText(d.steelStrength);
}

void ApplyCreepOption(liittolev& w, int value)
{
    // The box is set first because the click handler below reads its value to choose enabling and
    // colour.
    w.maaritaviruma.setValue(files::CreepOption(value));
    // The same enabling and colours as a click of the box, also when its
    // value did not change.
    w.maaritaviruma_Click();
}

void SaveSettings(Program& program)
{
    liittolev& main = program.mainWindow.get();
    mitoitus& spans = program.spanWindow.get();
    files::ExitSettings s;
    s.windowLeft[0] = main.left();
    s.windowTop[0] = main.top();
    s.windowLeft[1] = spans.left();
    s.windowTop[1] = spans.top();
    // Slot 2 is the results window; slots 0 and 1 match the indexes that Form_Load of the main
    // window passes to ReadWindowPosition.
    program.ResultsPosition(s.windowLeft[2], s.windowTop[2]);
    s.spanCount = program.spanCount;
    s.fireTimePosition = static_cast<short>(spans.palonkestoaika(0).listIndex());
    s.defaults = defaultsOf(main);
    s.languageBase = program.languageBase;
    files::WriteExitSettings(s);
}

}  // namespace vm
