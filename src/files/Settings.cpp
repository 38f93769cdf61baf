#include "files/Settings.h"

#include "platform/locale/Format.h"
#include "platform/profile/Profile.h"
#include "ui/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <limits>

namespace {

std::string file() { return plat::profile::settingsFilePath(); }

// Integers are kept in 16 bits; a stored value beyond that range is taken as
// the nearest 16-bit value.
short readShort(std::string_view section, std::string_view key, int defaultValue)
{
    int v = plat::profile::readInt(file(), section, key, defaultValue);
    if (v > std::numeric_limits<short>::max())
        return std::numeric_limits<short>::max();
    if (v < std::numeric_limits<short>::min())
        return std::numeric_limits<short>::min();
    return static_cast<short>(v);
}

// A value is one line of the file: a line break in it (a pasted text of
// several lines) becomes a blank, so that it cannot end the key early or
// start keys and sections of its own.
void write(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            continue;
        line += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
    }
    plat::profile::writeText(file(), section, key, line);
}

}  // namespace

void ReadWindowPosition(int window, short& left, short& top)
{
    static const char* const keys[3][2] = {
        {"StartupX", "StartupY"}, {"MeasurementX", "MeasurementY"}, {"ResultX", "ResultY"}};
    static const int defaults[3] = {100, 200, 300};
    if (window < 0 || window > 2)
        return;
    left = readShort("Position", keys[window][0], defaults[window]);
    top = readShort("Position", keys[window][1], defaults[window]);
}

short ReadLanguageSetting() { return readShort("Lang", "Language", 5); }
short ReadSpanCountSetting() { return readShort("Titles", "Holes", 1); }
short ReadFireTimeSetting() { return readShort("Titles", "FTime", 1); }
short ReadSteelGradeFlag() { return readShort("Titles", "VekloVersio", 0); }

void WriteLanguageSetting(short languageBase)
{
    write("Lang", "Language", plat::numberText(languageBase));
}

std::string FirstToken(std::string_view text)
{
    size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ')
        ++begin;
    size_t end = begin;
    while (end < text.size() && static_cast<unsigned char>(text[end]) > 32)
        ++end;
    return std::string(text.substr(begin, end - begin));
}

namespace {

std::string readText(std::string_view section, std::string_view key, std::string_view defaultValue,
                     int bufferSize)
{
    return plat::profile::readText(file(), section, key, defaultValue, bufferSize);
}

// The check box accepts 0 and 1; any other stored value is taken as 0.
int creepOption(int stored) { return stored == 1 ? 1 : 0; }

}  // namespace

void ReadDesignDefaults(liittolev& w)
{
    w.lisäteräsvarmuus.setText(readText("Dimensioning", "SteelSafetyFactor", plat::formatFixed(1.15), 100));
    w.betoninvarmuus.setText(readText("Dimensioning", "ConcreteSafetyFactor", plat::formatFixed(1.50), 100));

    const int option = creepOption(plat::profile::readInt(file(), "Dimensioning", "FreeCreep", 0));
    const std::string creep = readText("Dimensioning", "Creep", "", 100);
    const std::string shrinkage = readText("Dimensioning", "Shrinkage", "", 100);
    w.maaritaviruma.setValue(option);
    w.viruma.setText(FirstToken(creep));
    w.kutistuma.setText(FirstToken(shrinkage));
    ApplyCreepOption(w, option);

    w.omapainovarmuus.setText(FirstToken(readText("Dimensioning", "OwnSafetyW", plat::formatFixed(1.35), 100)));
    w.palovarmuus.setText(FirstToken(readText("Dimensioning", "FireSafetyW", plat::formatFixed(1.00), 100)));
    w.hyötyvarmuus.setText(
        FirstToken(readText("Dimensioning", "AdditionalSafetyW", plat::formatFixed(1.50), 100)));
    w.lisäteräs.setText(FirstToken(readText("Dimensioning", "SteelStrength", "500", 100)));
}

void WriteDesignDefaults(liittolev& w)
{
    auto numberOr = [](const std::string& text, const char* fallback) {
        return plat::isNumber(text) ? plat::trim(text) : std::string(fallback);
    };
    write("Dimensioning", "SteelSafetyFactor", numberOr(w.lisäteräsvarmuus.text(), "1.15"));
    write("Dimensioning", "ConcreteSafetyFactor", numberOr(w.betoninvarmuus.text(), "1.50"));
    write("Dimensioning", "FreeCreep", plat::trim(plat::numberText(w.maaritaviruma.value())));
    write("Dimensioning", "Creep", plat::trim(w.viruma.text()));
    write("Dimensioning", "Shrinkage", plat::trim(w.kutistuma.text()));
    write("Dimensioning", "OwnSafetyW", plat::trim(w.omapainovarmuus.text()));
    write("Dimensioning", "FireSafetyW", plat::trim(w.palovarmuus.text()));
    write("Dimensioning", "AdditionalSafetyW", plat::trim(w.hyötyvarmuus.text()));
    write("Dimensioning", "SteelStrength", plat::trim(w.lisäteräs.text()));
}

void ApplyCreepOption(liittolev& w, int value)
{
    w.maaritaviruma.setValue(creepOption(value));
    // The same enabling and colours as a click of the box, also when its
    // value did not change.
    w.maaritaviruma_Click();
}

void ReadContactDetails(Program& program)
{
    program.designerName = plat::trim(readText("Titles", "Rname", "", 80));
    program.designerFirm = plat::trim(readText("Titles", "Fname", "", 80));
    program.designerStreet = plat::trim(readText("Titles", "Address", "", 80));
    program.designerPostcode = plat::trim(readText("Titles", "Postcode", "", 20));
    program.designerTown = plat::trim(readText("Titles", "PostAddress", "", 80));
    program.designerPhone = plat::trim(readText("Titles", "Tele", "", 30));
}

void WriteContactDetails(const Program& program)
{
    write("Titles", "Rname", program.designerName);
    write("Titles", "Fname", program.designerFirm);
    write("Titles", "Address", program.designerStreet);
    write("Titles", "PostCode", program.designerPostcode);
    write("Titles", "PostAddress", program.designerTown);
    write("Titles", "Tele", program.designerPhone);
}

void SaveSettings(Program& program)
{
    liittolev& main = program.mainWindow.get();
    mitoitus& spans = program.spanWindow.get();
    double resultsLeft = 0, resultsTop = 0;
    program.ResultsPosition(resultsLeft, resultsTop);

    write("Position", "StartupX", plat::numberText(main.left()));
    write("Position", "StartupY", plat::numberText(main.top()));
    write("Position", "MeasurementX", plat::numberText(spans.left()));
    write("Position", "MeasurementY", plat::numberText(spans.top()));
    write("Position", "ResultX", plat::numberText(resultsLeft));
    write("Position", "ResultY", plat::numberText(resultsTop));

    write("Titles", "Holes", plat::numberText(program.spanCount));
    write("Titles", "FTime", plat::numberText(spans.palonkestoaika(0).listIndex()));

    WriteDesignDefaults(main);

    write("Lang", "Language", plat::trim(plat::numberText(program.languageBase)));
}
